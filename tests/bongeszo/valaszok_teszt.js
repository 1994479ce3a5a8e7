'use strict';
// Every answer is a run of the program on the bytes asked: the golden cases typed into the field
// or given to the page's query function, each card tapped, and a query with no card.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const k_ = require('./kozos');

// Whether a person can type the input into the field: one line of text, then Enter.
function begepelheto(be) {
  const sor = be.subarray(0, -1);
  return be.length > 1 && be[be.length - 1] === 10 && !sor.some((b) => b < 32 || b === 127)
    && Buffer.from(sor.toString('utf8')).equals(sor);
}

test('every golden case, typed or queried, gives the golden output byte for byte', async () => {
  const k = await k_.kornyezet();
  const lap = await k_.megnyit(k);
  assert.equal(await lap.evaluate(() => document.activeElement.id), 'lap',
    'with a keyboard, the field has the focus');
  assert.deepEqual(Buffer.from(await lap.locator('pre.futas.var').textContent()), k_.fej,
    'the page shows the title and the prompt before anything is asked');
  let begepelt = 0;
  let darab = 0;
  for (const eset of k_.esetek) {
    let futas;
    if (begepelheto(eset.be)) {
      // The keyboard alone: the focus stays in the field from one query to the next.
      await lap.keyboard.type(eset.be.subarray(0, -1).toString('utf8'));
      await lap.keyboard.press('Enter');
      begepelt++;
      futas = await k_.utolso(lap, ++darab);
      assert.deepEqual(Buffer.from(futas.visszhang), eset.be, `${eset.nev}: the input shown`);
    } else {
      // The run's own bytes, as the page's query function gives them back.
      futas = await lap.evaluate((bajtok) => kerdez(bajtok), Array.from(eset.be));
      assert.deepEqual(Buffer.from(futas.be), eset.be, `${eset.nev}: the input given`);
      futas.hiba = Buffer.from(futas.hiba).toString();
      darab++;
    }
    assert.deepEqual(Buffer.from(futas.ki), eset.ki, `${eset.nev}: standard output`);
    assert.equal(futas.hiba, '', `${eset.nev}: standard error`);
    assert.equal(futas.statusz, eset.statusz, `${eset.nev}: exit status`);
  }
  assert.ok(begepelt > 0 && begepelt < k_.esetek.length, 'some cases typed, some queried');
  assert.deepEqual(k.hibak, []);
  await k.close();
});

test('each card tapped is the query of its symbol and a line end, and tells its answer',
  async () => {
    const k = await k_.kornyezet({ viewport: { width: 360, height: 640 }, isMobile: true,
      hasTouch: true });
    const lap = await k_.megnyit(k);
    assert.notEqual(await lap.evaluate(() => document.activeElement.id), 'lap',
      'on a phone, the keyboard stays down');
    const gombok = lap.locator('#kartyak button');
    assert.equal(await gombok.count(), 8);
    for (let i = 0; i < 8; i++) {
      const jel = await gombok.nth(i).getAttribute('value');
      assert.match(await gombok.nth(i).innerText(), /^\S\s+[^\d\s]+$/,
        `the ${jel} card shows its symbol and name, and no points`);
      await gombok.nth(i).tap();
      const futas = await k_.utolso(lap, i + 1);
      assert.equal(futas.ki, k_.fej + k_.valasza(jel), `${jel}: standard output`);
      assert.equal(futas.visszhang, `${jel}\n`, `${jel}: the input shown`);
      assert.equal(futas.statusz, 0);
      // Told as a player reads it: the card's name, and the points that the program wrote.
      assert.match(await lap.locator('#valasz').textContent(),
        new RegExp(`^\\S+ – ${k_.pontja(jel)} pont\\.`), `${jel}: told`);
    }
    assert.deepEqual(k.hibak, []);
    await k.close();
  });

test('an empty or blank query is told beside its run and to a screen reader', async () => {
  const k = await k_.kornyezet();
  const lap = await k_.megnyit(k);
  const uzenet = /^Nem adtál meg lapot/;
  let darab = 0;
  for (const be of ['', '   \t']) {
    await lap.locator('#lap').fill(be);
    await lap.keyboard.press('Enter');
    const futas = await k_.utolso(lap, ++darab);
    assert.equal(futas.ki, `${k_.fej}\n`, 'the program ends the prompt line, as at end of input');
    assert.equal(futas.statusz, 1);
    assert.match(futas.megjegyzes, uzenet);
    assert.match(await lap.locator('#valasz').textContent(), uzenet);
  }
  assert.equal(await lap.locator('#valasz').getAttribute('aria-live'), 'polite');
  await lap.keyboard.type('k');
  await lap.keyboard.press('Enter');
  assert.equal((await k_.utolso(lap, ++darab)).megjegyzes, '', 'a card has no note');
  assert.match(await lap.locator('#valasz').textContent(),
    new RegExp(`^\\S+ – ${k_.pontja('k')} pont\\.`));
  await k.close();
});

test('a query typed ahead is the run of what was submitted, not of what was typed first',
  async () => {
    const k = await k_.kornyezet();
    const lap = await k_.megnyit(k);
    await lap.waitForFunction(() => performance.getEntriesByName('lapertek-kesz').length);
    // The field's input event runs the program ahead on "k"; then the field comes to hold "A"
    // without one, as a script or an input method may change it, and the bytes submitted are
    // "A", whose run must be made anew.
    await lap.keyboard.type('k');
    await lap.locator('#lap').evaluate((mezo) => {
      mezo.value = 'A';
    });
    await lap.keyboard.press('Enter');
    const futas = await k_.utolso(lap, 1);
    assert.equal(futas.visszhang, 'A\n');
    assert.equal(futas.ki, k_.fej + k_.valasza('A'));
    await k.close();
  });

test('an evening of 1,000 answers keeps the page small and each answer as quick as the first',
  async () => {
    const k = await k_.kornyezet();
    const lap = await k_.megnyit(k);
    const idok = await lap.evaluate(async () => {
      const t = [];
      for (let i = 0; i < 1000; i++) {
        const kezdet = performance.now();
        await kerdez('k\n');
        t.push(performance.now() - kezdet);
      }
      return t;
    });
    const atlag = (t) => t.reduce((a, b) => a + b, 0) / t.length;
    const elso = atlag(idok.slice(0, 200));
    const utolso = atlag(idok.slice(-200));
    assert.ok(utolso < 2 * elso + 1, `the last 200 took ${utolso} ms each, the first ${elso}`);
    const elemek = await lap.evaluate(() => document.getElementById('konzol')
      .querySelectorAll('*').length);
    assert.ok(elemek < 400, `the console holds ${elemek} elements after 1,000 answers`);
    assert.equal((await k_.utolso(lap, 50)).ki, k_.fej + k_.valasza('k'));
    // A paste of a megabyte: the program takes all of it, the console shows what one reads.
    const nagy = `k${' x'.repeat(512 * 1024)}`;
    const futas = await lap.evaluate((be) => kerdez(`${be}\n`), nagy);
    assert.equal(futas.be.length, nagy.length + 1, 'the program is given the whole input');
    const mutatott = await k_.utolso(lap, 50);
    assert.equal(mutatott.ki, k_.fej + k_.valasza('k'));
    assert.ok(mutatott.visszhang.length < 300, `an echo of ${mutatott.visszhang.length} chars`);
    assert.match(mutatott.megjegyzes, new RegExp(`további ${nagy.length + 1 - 200} bájtja nem látszik`));
    assert.deepEqual(k.hibak, []);
    await k.close();
  });
