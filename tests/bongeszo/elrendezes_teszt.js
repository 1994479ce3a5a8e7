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

// Phones with their text at 150% and 200%, as a browser's text size sets it, upright and on
// their side, and one at 200% zoom: a tap never moves the page nor its cards; after it, the newest
// answer, the hand's total and all eight cards are whole in view, each card at least 48 px with
// its name; the total is the largest text on the screen; nothing is wider than the screen.
const nagyok = [];
for (const [szeles, magas] of [[360, 740], [412, 915]]) {
  for (const allo of [true, false]) {
    for (const [nev, betu] of [['150% text', 24], ['200% text', 32]]) {
      nagyok.push({ nev: `${nev} at ${allo ? `${szeles}x${magas}` : `${magas}x${szeles}`}`, betu,
        viewport: allo ? { width: szeles, height: magas } : { width: magas, height: szeles } });
    }
  }
}
// At 200% zoom a screen of 370 px holds the cards, 48 px each, and the answer, but not always a
// total of four lines too: it may be below them.
nagyok.push({ nev: '200% zoom at 360x740', betu: 16, nagyitas: 2,
  viewport: { width: 180, height: 370 }, osszeg_lent: true });

// Where the cards, the newest answer and the total are, the page's scroll, and the sizes of the
// text that stands in view.
const asztal = (lap) => lap.evaluate(() => {
  const doboz = (e) => {
    const r = e.getBoundingClientRect();
    return { bal: r.left, jobb: r.right, teteje: r.top, alja: r.bottom };
  };
  const latszik = (r) => r.jobb > r.bal && r.alja > r.teteje && r.bal >= -0.5
    && r.teteje >= -0.5 && r.jobb <= innerWidth + 0.5 && r.alja <= innerHeight + 0.5;
  const kartyak = Array.from(document.querySelectorAll('#kartyak button'), (gomb) => {
    const r = doboz(gomb);
    const n = doboz(gomb.querySelector('.nev'));
    return { ...r, latszik: latszik(r), nev_benne: latszik(n) && n.bal >= r.bal - 0.5
      && n.jobb <= r.jobb + 0.5 && n.teteje >= r.teteje - 0.5 && n.alja <= r.alja + 0.5 };
  });
  const osszeg = document.getElementById('kez-osszeg');
  const meret = (e) => parseFloat(getComputedStyle(e).fontSize);
  // Every other element that holds text of its own in view.
  const masok = Array.from(document.querySelectorAll('main *'))
    .filter((e) => e !== osszeg && Array.from(e.childNodes).some((n) => n.nodeType === 3
      && n.textContent.trim()) && e.getClientRects().length && latszik(doboz(e)))
    .map((e) => [e.id || e.className || e.tagName, meret(e)]);
  return { kartyak, gorget: scrollY, valasz: latszik(doboz(document.getElementById('nagy-valasz'))),
    osszeg: latszik(doboz(osszeg)) && osszeg.textContent !== '', osszeg_merete: meret(osszeg),
    masok };
});

for (const nezet of nagyok) {
  test(`at ${nezet.nev}, the cards stay under the thumb, whole, named, with the answer and total`,
    async () => {
      const k = await k_.kornyezet({ viewport: nezet.viewport,
        deviceScaleFactor: nezet.nagyitas, isMobile: true, hasTouch: true });
      const lap = await k.newPage();
      const cdp = await k.newCDPSession(lap);
      await cdp.send('Page.enable');
      await cdp.send('Page.setFontSizes', { fontSizes: { standard: nezet.betu,
        fixed: nezet.betu } });
      await lap.goto(k_.kiszolgalo.cim);
      await lap.waitForFunction(() => performance.getEntriesByName('lapertek-kesz').length);
      const elotte = await asztal(lap);
      for (const [i, jel] of ['k', 'A', '7', 'f'].entries()) {
        await lap.locator(`#kartyak button[value="${jel}"]`).tap();
        assert.equal((await k_.utolso(lap, i + 1)).ki, k_.fej + k_.valasza(jel));
        const h = await asztal(lap);
        const mi = `${nezet.nev}, answer ${i + 1}`;
        assert.equal(h.gorget, elotte.gorget, `${mi}: the page did not move`);
        for (const [j, kartya] of h.kartyak.entries()) {
          const volt = elotte.kartyak[j];
          assert.ok(Math.abs(kartya.teteje - volt.teteje) < 0.5
            && Math.abs(kartya.bal - volt.bal) < 0.5, `${mi}: card ${j + 1} did not move`);
          assert.ok(kartya.latszik && kartya.nev_benne && kartya.jobb - kartya.bal >= 48
            && kartya.alja - kartya.teteje >= 48,
          `${mi}: card ${j + 1} whole, named and 48 px: ${JSON.stringify(kartya)}`);
        }
        assert.ok(h.valasz, `${mi}: the answer whole in view`);
        if (!nezet.osszeg_lent) assert.ok(h.osszeg, `${mi}: the total whole in view`);
        const nagyobb = h.masok.filter(([, m]) => m >= h.osszeg_merete);
        assert.deepEqual(nagyobb, [], `${mi}: the total, ${h.osszeg_merete} px, the largest`);
      }
      assert.equal(await k_.tul(lap), 0, `${nezet.nev}: nothing wider than the screen`);
      assert.ok(await lap.locator('#lap').evaluate((e) => e.getBoundingClientRect().width >= 120),
        `${nezet.nev}: the field is wide enough to type in`);
      await k_.kep(lap, `oldal-${nezet.nev.replace(/\W+/g, '-')}.png`);
      await k.close();
    });
}
