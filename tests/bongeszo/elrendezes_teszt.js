'use strict';
// The page on a phone and at a large zoom: after every answer the newest answer, the field and the
// cards, where they fit, stand inside the viewport, with nothing wider than the screen, in the
// light scheme and the dark; axe-core finds no violation.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const k_ = require('./kozos');

// Where the newest answer, the console, the field and the cards are, and how far the page scrolls.
const helyek = (lap) => lap.evaluate(() => {
  const doboz = (e) => {
    const r = e.getBoundingClientRect();
    return { teteje: r.top, alja: r.bottom, lathato: r.height > 0 };
  };
  const futasok = document.querySelectorAll('pre.futas:not(.var)');
  const valasz = futasok[futasok.length - 1].lastElementChild.firstChild;
  const tartomany = document.createRange();
  tartomany.setStart(valasz, 0);
  tartomany.setEnd(valasz, valasz.length - 1);
  const r = tartomany.getBoundingClientRect();
  return { valasz: { teteje: r.top, alja: r.bottom, lathato: r.height > 0 },
    konzol: doboz(document.getElementById('konzol')), mezo: doboz(document.getElementById('lap')),
    kartyak: doboz(document.getElementById('kartyak')), magassag: innerHeight,
    gorget: document.documentElement.scrollHeight - innerHeight };
});

const nezetek = [
  { nev: '360x640', viewport: { width: 360, height: 640 }, telefon: true, kartyak: true },
  { nev: '360x330-billentyuzet', viewport: { width: 360, height: 330 }, telefon: true,
    gepel: true },
  { nev: '640x360', viewport: { width: 640, height: 360 }, telefon: true, kartyak: true },
  // A desktop's 1280x800 at 200% zoom.
  { nev: '1280x800-200', viewport: { width: 640, height: 400 }, deviceScaleFactor: 2,
    kartyak: true },
];

for (const nezet of nezetek) {
  test(`at ${nezet.nev}, each answer and the way to ask stay in view`, async () => {
    for (const sema of ['light', 'dark']) {
      const k = await k_.kornyezet({ viewport: nezet.viewport, isMobile: Boolean(nezet.telefon),
        hasTouch: Boolean(nezet.telefon), deviceScaleFactor: nezet.deviceScaleFactor,
        colorScheme: sema });
      const lap = await k_.megnyit(k);
      const jelek = ['k', 'A', '7'];
      for (const [i, jel] of jelek.entries()) {
        if (nezet.gepel) {
          await lap.locator('#lap').focus();
          await lap.keyboard.type(jel);
          await lap.keyboard.press('Enter');
        } else if (nezet.telefon) {
          await lap.locator(`#kartyak button[value="${jel}"]`).tap();
        } else {
          await lap.locator(`#kartyak button[value="${jel}"]`).click();
        }
        assert.equal((await k_.utolso(lap, i + 1)).ki, k_.fej + k_.valasza(jel));
        const h = await helyek(lap);
        const mi = `${nezet.nev}, ${sema}, answer ${i + 1}`;
        const benne = (b, teteje, alja) => b.lathato && b.teteje >= teteje - 0.5
          && b.alja <= alja + 0.5;
        assert.ok(benne(h.valasz, h.konzol.teteje, h.konzol.alja), `${mi}: the answer is shown`);
        assert.ok(benne(h.konzol, 0, h.magassag), `${mi}: the console is in view`);
        assert.ok(benne(h.mezo, 0, h.magassag), `${mi}: the field is in view`);
        if (nezet.kartyak) assert.ok(benne(h.kartyak, 0, h.magassag), `${mi}: the cards`);
        assert.ok(h.gorget <= 0, `${mi}: the page itself does not scroll`);
        assert.equal(await k_.tul(lap), 0, `${mi}: nothing wider than the screen`);
      }
      const uj = lap.locator('pre.futas.uj');
      assert.equal(await uj.count(), 1, 'one run stands out');
      assert.equal(await lap.locator('pre.futas:not(.var)').last().getAttribute('class'),
        'futas uj', 'the newest');
      if (nezet.telefon) await k_.kep(lap, `oldal-${nezet.nev}-${sema}.png`);
      await k.close();
    }
  });
}

test('the narrowest phone, 320 px, holds the page, and the page follows the scheme', async () => {
  const hatterek = {};
  for (const sema of ['light', 'dark']) {
    const k = await k_.kornyezet({ viewport: { width: 320, height: 568 }, isMobile: true,
      hasTouch: true, colorScheme: sema });
    const lap = await k_.megnyit(k);
    await lap.locator('#lap').fill('f');
    await lap.getByRole('button', { name: 'Mennyit ér?' }).tap();
    assert.equal((await k_.utolso(lap, 1)).ki, k_.fej + k_.valasza('f'));
    assert.equal(await k_.tul(lap), 0, '320 px: nothing wider than the screen');
    const meretek = await lap.locator('#kartyak button, #kerdes button, #lap').evaluateAll((es) =>
      es.map((e) => Math.min(e.offsetWidth, e.offsetHeight)));
    assert.ok(meretek.every((m) => m >= 48), `every target at least 48 px: ${meretek}`);
    hatterek[sema] = await lap.evaluate(() => getComputedStyle(document.body).backgroundColor);
    await k_.kep(lap, `oldal-320x568-${sema}.png`);
    await k.close();
  }
  assert.notEqual(hatterek.light, hatterek.dark, 'the page follows the light or dark scheme');
});

test('axe-core finds no violation, in the light scheme and the dark', async () => {
  for (const sema of ['light', 'dark']) {
    const k = await k_.kornyezet({ colorScheme: sema });
    const lap = await k_.megnyit(k);
    await lap.keyboard.type('A');
    await lap.keyboard.press('Enter');
    await k_.utolso(lap, 1);
    await lap.keyboard.press('Enter');
    await k_.utolso(lap, 2);
    await k_.axe(lap, sema);
    await k.close();
  }
});

// A phone of 360 px with its text at 150% and 200%, as a browser's text size sets it, and at 200%
// zoom: the page may scroll down, never sideways, and each answer is brought whole into view.
for (const [nev, betu, nagyitas] of [['150% text', 24, 1], ['200% text', 32, 1],
  ['200% zoom', 16, 2]]) {
  test(`at ${nev} on a 360 px phone, every card and the field are whole, and each answer too`,
    async () => {
      const k = await k_.kornyezet({ viewport: { width: 360 / nagyitas, height: 640 / nagyitas },
        deviceScaleFactor: nagyitas, isMobile: true, hasTouch: true });
      const lap = await k.newPage();
      const cdp = await k.newCDPSession(lap);
      await cdp.send('Page.enable');
      await cdp.send('Page.setFontSizes', { fontSizes: { standard: betu, fixed: betu } });
      await lap.goto(k_.kiszolgalo.cim);
      await lap.locator('pre.futas.var').waitFor();
      for (const [i, jel] of ['k', 'A', '7', 'f'].entries()) {
        await lap.locator(`#kartyak button[value="${jel}"]`).tap();
        assert.equal((await k_.utolso(lap, i + 1)).ki, k_.fej + k_.valasza(jel));
        const h = await helyek(lap);
        assert.ok(h.valasz.lathato && h.valasz.teteje >= Math.max(0, h.konzol.teteje) - 0.5
          && h.valasz.alja <= Math.min(h.magassag, h.konzol.alja) + 0.5,
        `${nev}, answer ${i + 1}: whole in view (${JSON.stringify(h)})`);
      }
      assert.equal(await k_.tul(lap), 0, `${nev}: nothing wider than the screen`);
      const meretek = await lap.evaluate(() => ({
        kartyak: Array.from(document.querySelectorAll('#kartyak button'), (e) => {
          const r = e.getBoundingClientRect();
          return { szeles: r.width, magas: r.height, bal: r.left, jobb: r.right };
        }),
        mezo: document.getElementById('lap').getBoundingClientRect().width,
        szeles: innerWidth, magas: innerHeight }));
      for (const m of meretek.kartyak) {
        assert.ok(Math.min(m.szeles, m.magas) >= 48 && m.bal >= 0 && m.jobb <= meretek.szeles
          && m.magas <= meretek.magas, `${nev}: a card whole and at least 48 px: ${JSON.stringify(m)}`);
      }
      assert.ok(meretek.mezo >= 120, `${nev}: the field is ${meretek.mezo} px wide`);
      assert.ok(await lap.locator('.kez p').evaluate((p) => p.scrollWidth <= p.clientWidth),
        `${nev}: the hand's total and cards are whole, not cut`);
      await k_.kep(lap, `oldal-360x640-${nev.replace(/\W+/g, '')}.png`);
      await k.close();
    });
}
