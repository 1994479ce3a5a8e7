'use strict';
// The page at the card table, on a 360x640 phone in both schemes: the hand of the deal and its
// states, a new deal, the hand kept across a reload, the answer as a player reads it, the hint
// for a card's letter in the other case, the release's version, and targets of 48 px on the page
// and its help. The points are the program's, from the golden cases; the names are the page's.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { indit } = require('./kiszolgalo');
const k_ = require('./kozos');

const jelek = ['7', '8', '9', 't', 'a', 'f', 'k', 'A'];
// The first hand of two or three cards, in the deck's order, whose points come to CEL, or pass
// 21 ('tul'), other than two aces.
function kez(cel) {
  const kezek = jelek.flatMap((a) => jelek.map((b) => [a, b]));
  for (const h of [...kezek, ...kezek.flatMap((h2) => jelek.map((c) => [...h2, c]))]) {
    const osszeg = h.reduce((o, jel) => o + k_.pontja(jel), 0);
    if (cel === 'tul' ? osszeg > 21 && h.join('') !== 'AA' : osszeg === cel) return h;
  }
  throw new Error(`no hand for ${cel}`);
}
const asz = 'A';
const kiadas = k_.kiadasa(k_.oldal).split(' ')[0];

async function lapok(lap, sorban, eddig) {
  for (const [i, jel] of sorban.entries()) {
    await lap.locator(`#kartyak button[value="${jel}"]`).tap();
    await k_.utolso(lap, eddig + i + 1);
  }
}
const hand = async (lap) => ({ lapok: await lap.locator('#kez-lapok').innerText(),
  osszeg: await lap.locator('#kez-osszeg').innerText(),
  valasz: await lap.locator('#valasz').textContent() });

for (const sema of ['light', 'dark']) {
  test(`the hand, in the ${sema} scheme: its total, 21, over 21, two aces, a new deal, a reload`,
    async () => {
      const k = await k_.kornyezet({ viewport: { width: 360, height: 640 }, isMobile: true,
        hasTouch: true, colorScheme: sema });
      const lap = await k_.megnyit(k);
      const nev = (jel) => lap.locator(`#kartyak button[value="${jel}"] .nev`).innerText();
      let darab = 0;
      // A hand of 21, of as many cards as the deck's points need.
      const [a, ...tobbi] = kez(21);
      await lapok(lap, [a], darab++);
      let h = await hand(lap);
      assert.equal(h.lapok, await nev(a));
      assert.equal(h.osszeg, `összesen ${k_.pontja(a)}`);
      // What changed, and no more: the card and the new total.
      assert.match(h.valasz, new RegExp(`^\\S+ – ${k_.pontja(a)} pont\\. `
        + `Összesen ${k_.pontja(a)}\\.$`));
      await lapok(lap, tobbi, darab);
      darab += tobbi.length;
      h = await hand(lap);
      const nevek = await Promise.all([a, ...tobbi].map(nev));
      assert.equal(h.lapok, nevek.join(', '));
      assert.equal(h.osszeg, 'összesen 21, huszonegy!');
      assert.match(h.valasz, /\. Összesen 21, huszonegy!$/);
      await k_.kep(lap, `kez-21-${sema}.png`);
      // A card that is none adds nothing.
      await lap.locator('#lap').fill('x');
      await lap.keyboard.press('Enter');
      await k_.utolso(lap, ++darab);
      assert.equal((await hand(lap)).osszeg, 'összesen 21, huszonegy!');

      await lap.getByRole('button', { name: 'Új osztás' }).tap();
      h = await hand(lap);
      assert.equal(h.lapok, 'még nincs lap');
      assert.equal(h.valasz, 'Új osztás. Még nincs lap a kezedben.', 'a new deal is said');
      assert.equal(await lap.locator('#konzol .osztas').count(), 1, 'and marks the console');
      assert.equal(await lap.evaluate(() => document.activeElement.id), 'uj-osztas',
        'the focus stays on its button');
      const tul = kez('tul');
      await lapok(lap, tul, darab);
      darab += tul.length;
      assert.equal((await hand(lap)).osszeg,
        `összesen ${tul.reduce((o, jel) => o + k_.pontja(jel), 0)}, túllépted a 21-et`);
      await k_.kep(lap, `kez-tul-${sema}.png`);

      await lap.getByRole('button', { name: 'Új osztás' }).tap();
      await lapok(lap, [asz, asz], darab);
      assert.equal((await hand(lap)).osszeg, 'két ász!', 'two aces win, not over 21');
      await lap.reload();
      await lap.locator('pre.futas.var').waitFor();
      h = await hand(lap);
      assert.equal(h.osszeg, 'két ász!', 'the hand is kept across a reload');
      assert.equal(h.lapok, `${await nev(asz)}, ${await nev(asz)}`);
      assert.deepEqual(k.hibak, []);
      await k.close();
    });
}

for (const sema of ['light', 'dark']) {
  test(`the answer stands large as a player reads it, and a capital K is hinted (${sema})`,
    async () => {
      const k = await k_.kornyezet({ viewport: { width: 360, height: 640 }, isMobile: true,
        hasTouch: true, colorScheme: sema });
      const lap = await k_.megnyit(k);
      await lap.locator('#kartyak button[value="k"]').tap();
      await k_.utolso(lap, 1);
      const kiraly = await lap.locator('#kartyak button[value="k"] .nev').innerText();
      assert.equal(await lap.locator('#nagy-valasz').innerText(),
        `${kiraly[0].toUpperCase()}${kiraly.slice(1)} – ${k_.pontja('k')} pont`);
      const [nagy, torzs] = await lap.evaluate(() => [
        parseFloat(getComputedStyle(document.getElementById('nagy-valasz')).fontSize),
        parseFloat(getComputedStyle(document.body).fontSize)]);
      assert.ok(nagy >= 1.5 * torzs, `the answer at ${nagy} px, the text at ${torzs}`);
      assert.equal((await k_.utolso(lap, 1)).ki, k_.fej + k_.valasza('k'),
        'the console keeps the bytes');
      await lap.locator('#lap').fill('K');
      await lap.keyboard.press('Enter');
      await k_.utolso(lap, 2);
      assert.equal(await lap.locator('#nagy-valasz').innerText(), 'Nincs ilyen lap');
      assert.equal(await lap.locator('#tipp').innerText(), `A ${kiraly} jele kisbetűs: k`);
      assert.match(await lap.locator('#valasz').textContent(),
        new RegExp(`A ${kiraly} jele kisbetűs: k`));
      for (const [nev, ertek] of [['autocapitalize', 'none'], ['autocorrect', 'off'],
        ['spellcheck', 'false']]) {
        assert.equal(await lap.locator('#lap').getAttribute(nev), ertek, nev);
      }
      await k.close();
    });
}

for (const sema of ['light', 'dark']) {
  test(`the page shows its release, and every link and button of both pages is 48 px (${sema})`,
    async () => {
      const k = await k_.kornyezet({ viewport: { width: 360, height: 640 }, isMobile: true,
        hasTouch: true, colorScheme: sema });
      const lap = await k_.megnyit(k);
      await lap.waitForFunction(() => performance.getEntriesByName('lapertek-kesz').length);
      assert.equal(await lap.locator('.kiadas').innerText(), `Lapérték ${kiadas}`);
      const meretek = (l) => l.locator('a, button').evaluateAll((es) => es
        .filter((e) => e.getClientRects().length)
        .map((e) => [e.textContent.trim(), e.offsetWidth, e.offsetHeight])
        .filter(([, w, h]) => w < 48 || h < 48));
      assert.deepEqual(await meretek(lap), [], 'the page');
      await lap.getByRole('link', { name: 'Súgó' }).tap();
      await lap.getByRole('heading', { name: 'Lapérték', level: 1 }).waitFor();
      assert.deepEqual(await meretek(lap), [], 'the help');
      const cimek = await lap.locator('main h2').allInnerTexts();
      assert.deepEqual([cimek[0], cimek[1], cimek[cimek.length - 1]],
        ['A lapok', 'Az oldal használata', 'A konzolos program'], 'the cards and the page first');
      assert.equal(await lap.getByRole('link', { name: 'Vissza a Lapértékhez' }).count(), 2);
      await k_.kep(lap, `sugo-360x640-${sema}.png`);
      await lap.getByRole('link', { name: 'Vissza a Lapértékhez' }).last().tap();
      await lap.locator('pre.futas.var').waitFor();
      await k.close();
    });
}

// A player at the table on a slow phone: taps every 50 ms while the program loads for 3 s, each
// shown at once, in the hand and on its card, and each counted once; the newest taken back; a
// pasted byte order mark hinted at nothing; the hand kept by the page's folder, opened by any path.
test('every tap is seen at once and counted once, and the newest is taken back', async () => {
  const kulon = await indit(k_.oldal);
  kulon.ront('/lapertek.wasm', { kesleltet: 3000 });
  const k = await k_.kornyezet({ viewport: { width: 360, height: 640 }, isMobile: true,
    hasTouch: true, serviceWorkers: 'block' });
  const lap = await k_.megnyit(k, `${kulon.cim}index.html`);
  const kiraly = await lap.locator('#kartyak button[value="k"] .nev').innerText();
  const tappolt = [];
  let koppintas = 0;
  while (!(await lap.evaluate(() => performance.getEntriesByName('lapertek-kesz').length))) {
    await lap.locator('#kartyak button[value="k"]').tap();
    koppintas++;
    tappolt.push(await lap.evaluate(() => [document.getElementById('kez-lapok').textContent
      .split(', ').length, document.querySelector('#kartyak button[value="k"]').dataset.db]));
    await lap.waitForTimeout(50);
  }
  assert.ok(koppintas >= 20, `${koppintas} taps during the load`);
  assert.deepEqual(tappolt, tappolt.map((_, i) => [i + 1, `×${i + 1}`]), 'each shown at once');
  await k_.utolso(lap, koppintas);
  let h = await hand(lap);
  assert.equal(h.lapok, Array(koppintas).fill(kiraly).join(', '), 'each counted once');
  assert.match(h.osszeg, new RegExp(`^összesen ${koppintas * k_.pontja('k')}\\b`));
  await lap.getByRole('button', { name: 'Vissza', exact: true }).tap();
  h = await hand(lap);
  assert.equal(h.lapok.split(', ').length, koppintas - 1, 'the newest taken back');
  assert.match(h.osszeg, new RegExp(`^összesen ${(koppintas - 1) * k_.pontja('k')}\\b`));
  assert.match(h.valasz, new RegExp(`^Visszavéve: ${kiraly}\\. .*${(koppintas - 1)
    * k_.pontja('k')}`));
  // A paste that starts with a byte order mark is no card, and no letter to hint at.
  await lap.locator('#lap').fill('\uFEFFA');
  await lap.keyboard.press('Enter');
  await k_.utolso(lap, koppintas + 1);
  assert.equal(await lap.locator('#nagy-valasz').innerText(), 'Nincs ilyen lap');
  assert.equal(await lap.locator('#tipp').innerText(), '', 'no hint');
  // The help's way back is the folder, ./, where the hand is the same.
  await lap.getByRole('link', { name: 'Súgó' }).tap();
  await lap.getByRole('link', { name: 'Vissza a Lapértékhez' }).first().tap();
  await lap.locator('pre.futas.var').waitFor();
  assert.equal((await hand(lap)).lapok.split(', ').length, koppintas - 1, 'the same hand');
  assert.deepEqual(k.hibak, []);
  await k.close();
  await kulon.bezar();
});
