'use strict';
// A deployment served wrong, as a broken upload, a proxy or a release half deployed serves it:
// the page never answers wrong, says that it cannot start, keeps nothing of it, and is mended by
// a reload once the server is; on a first visit and in an update.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { indit } = require('./kiszolgalo');
const { tiltva } = require('./allapotok_teszt');
const k_ = require('./kozos');

// Reloads LAP, and waits until it can ask or has told why it cannot.
async function ujra(lap) {
  await lap.reload();
  await lap.waitForFunction(() => document.querySelector('#konzol .uzenet')
    || performance.getEntriesByName('lapertek-kesz').length);
}

const hibak = [
  ['/lapertek.wasm', 404], ['/lapertek.wasm', 'csonka'], ['/lapertek.wasm', 'bajt'],
  ['/lapertek.wasm', 'masik'], ['/lapertek.js', 404], ['/lapertek.js', 'bajt'],
  ['/oldal.js', 404], ['/oldal.js', 'bajt'],
];

test('a first visit to a file served wrong answers nothing wrong, tells it, and mends',
  async () => {
    for (const [ut, hiba] of hibak) {
      const mi = `${ut} ${hiba}`;
      const kulon = await indit(k_.oldal);
      kulon.ront(ut, hiba === 'masik' ? k_.uj_oldal : hiba);
      const k = await k_.kornyezet();
      const lap = await k.newPage();
      // The page's script registers the worker; where it runs, the worker is waited for.
      const munkas_indul = ut === '/oldal.js' ? null : k.waitForEvent('serviceworker');
      await lap.goto(kulon.cim);
      if (ut === '/oldal.js') {
        // No script of the page's runs: the page says so by its stylesheet, a few seconds on.
        assert.equal(await lap.locator('.nem-indult').isVisible(), false, `${mi}: not at once`);
        await lap.locator('.nem-indult').waitFor({ state: 'visible', timeout: 8000 });
        assert.equal(await lap.locator('.toltodik').isVisible(), false, `${mi}: no longer loading`);
      } else {
        await lap.locator('#konzol .uzenet').waitFor({ timeout: 8000 });
        assert.match(await lap.locator('#valasz').textContent(),
          /^Nem sikerült betölteni a programot: .* \(Hiba: .+\)$/, mi);
      }
      assert.ok(await tiltva(lap), `${mi}: nothing to ask`);
      // Once the worker has started and its install has ended: none was installed on the release
      // served half.
      await munkas_indul;
      const munkas = await lap.evaluate(async () => {
        for (;;) {
          const b = await navigator.serviceWorker.getRegistration();
          if (!b?.installing) return { van: Boolean(b?.active || b?.waiting) };
          await new Promise((kesz) => { setTimeout(kesz, 50); });
        }
      });
      assert.deepEqual(munkas, { van: false }, `${mi}: no worker keeps it`);
      kulon.javit();
      await ujra(lap);
      assert.equal(await k_.kiralyra(lap, 1), k_.valasza('k'), `${mi}: mended by a reload`);
      await k.close();
      await kulon.bezar();
    }
  });

test('a broken copy that the browser keeps mends: by itself, or by the button that it offers',
  async () => {
    // As GitHub Pages serves, for ten minutes from the browser's own cache.
    const kulon = await indit(k_.oldal, { 'Cache-Control': 'max-age=600' });
    for (const [ut, gomb] of [['/lapertek.wasm', false], ['/lapertek.js', true]]) {
      kulon.ront(ut, 'bajt');
      const k = await k_.kornyezet({ serviceWorkers: 'block' });
      const lap = await k.newPage();
      await lap.goto(kulon.cim);
      await lap.locator('#konzol .uzenet').waitFor({ timeout: 8000 });
      kulon.javit();
      if (gomb) {
        const betoltve = lap.waitForEvent('load');
        await lap.getByRole('button', { name: 'Újratöltés a kiszolgálóról' }).click();
        await betoltve;
        await lap.waitForFunction(() => performance.getEntriesByName('lapertek-kesz').length);
      } else {
        await ujra(lap);
      }
      assert.equal(await k_.kiralyra(lap, 1), k_.valasza('k'), `${ut}: mended`);
      await k.close();
    }
    await kulon.bezar();
  });

// The site of release REGI, on whose worker the player is, given the next release with FAULT.
for (const [mi, ront] of [
  ['its program with a byte changed', (kulon) => kulon.ront('/lapertek.wasm', 'bajt')],
  ['its program cut short', (kulon) => kulon.ront('/lapertek.wasm', 'csonka')],
  ['the old program beside its page', (kulon) => kulon.ront('/lapertek.wasm', k_.oldal)],
]) {
  test(`an update with ${mi} is not taken, and the whole release is, once it is there`,
    async () => {
      const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'frissites-'));
      fs.cpSync(k_.oldal, mappa, { recursive: true });
      const kulon = await indit(mappa);
      const k = await k_.kornyezet();
      try {
        const lap = await k_.megnyit(k, kulon.cim);
        await lap.evaluate(() => navigator.serviceWorker.ready);
        const regi = k_.valasza('k');
        fs.cpSync(k_.uj_oldal, mappa, { recursive: true });
        ront(kulon);
        for (let i = 0; i < 2; i++) {
          await ujra(lap);
          assert.equal(await k_.kiralyra(lap, 1), regi, `${mi}: the old release answers`);
          await lap.evaluate(() => navigator.serviceWorker.getRegistration()
            .then((b) => b.update().catch(() => {})));
          assert.equal(await lap.locator('#frissites').isVisible(), false, `${mi}: no offer`);
        }
        kulon.javit();
        await ujra(lap);
        await lap.locator('#frissites').waitFor({ state: 'visible' });
        const betoltve = lap.waitForEvent('load');
        await lap.getByRole('button', { name: 'Frissítés' }).click();
        await betoltve;
        await lap.locator('pre.futas.var').waitFor();
        assert.notEqual(await k_.kiralyra(lap, 1), regi, `${mi}: the new release answers`);
      } finally {
        await k.close();
        await kulon.bezar();
        fs.rmSync(mappa, { recursive: true });
      }
    });
}
