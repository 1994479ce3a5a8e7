'use strict';
// A new release, served where the old one was, as python's http.server serves a release set
// unpacked over the old: the page offers it, the old release answers until the player takes it,
// and then the new one answers, from its cache alone.
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { python_indit } = require('./python');
const k_ = require('./kozos');

// What a site's own program answers to a card, run by node.
const valasza = (mappa, jel) => execFileSync('node',
  [path.join(mappa, k_.neve(mappa, 'lapertek.js'))], { input: `${jel}\n` })
  .subarray(k_.fej.length).toString();
// Puts the files of site HONNAN in place of those of directory HOVA, with their times.
function kitesz(honnan, hova) {
  for (const fajl of fs.readdirSync(hova)) fs.rmSync(path.join(hova, fajl), { recursive: true });
  fs.cpSync(honnan, hova, { recursive: true, preserveTimestamps: true });
}

test('a new release is offered, and taken at one tap; until then the old one answers',
  async () => {
    assert.ok(k_.uj_oldal, 'the next release, the fourth argument');
    const regi = k_.kiadasa(k_.oldal);
    const uj = k_.kiadasa(k_.uj_oldal);
    assert.notEqual(regi, uj);
    const regi_valasz = valasza(k_.oldal, 'k');
    const uj_valasz = valasza(k_.uj_oldal, 'k');
    assert.notEqual(regi_valasz, uj_valasz, 'the two releases answer the king apart');
    const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'kiadas-'));
    kitesz(k_.oldal, mappa);
    const kulon = await python_indit(mappa);
    const k = await k_.kornyezet();
    try {
      const lap = await k_.megnyit(k, kulon.cim);
      await lap.evaluate(() => navigator.serviceWorker.ready);
      await lap.reload();
      await lap.locator('pre.futas.var').waitFor();
      assert.equal(await k_.kiralyra(lap, 1), regi_valasz);
      assert.equal(await lap.locator('#frissites').isVisible(), false, 'nothing to offer yet');

      kitesz(k_.uj_oldal, mappa);
      // The visit asks for the worker, which finds the new release and waits.
      await lap.reload();
      await lap.locator('#frissites').waitFor({ state: 'visible' });
      // The offer names the release that it offers, as its worker gives it.
      await lap.waitForFunction((v) => document.getElementById('frissites').textContent
        .includes(`új kiadása: ${v}.`), uj.split(' ')[0]);
      assert.equal(await lap.locator('#frissites').getAttribute('role'), 'status');
      assert.equal(await k_.kiralyra(lap, 1), regi_valasz,
        'the old release answers while it waits');
      await lap.reload();
      await lap.locator('#frissites').waitFor({ state: 'visible' });
      assert.equal(await k_.kiralyra(lap, 1), regi_valasz, 'and after a reload');
      assert.deepEqual((await lap.evaluate(() => caches.keys())).sort(),
        [`lapertek ${kulon.cim} ${regi}`, `lapertek ${kulon.cim} ${uj}`].sort(),
        'the two caches, apart');

      const betoltve = lap.waitForEvent('load');
      await lap.getByRole('button', { name: 'Frissítés' }).click();
      await betoltve;
      await lap.locator('pre.futas.var').waitFor();
      assert.equal(await k_.kiralyra(lap, 1), uj_valasz, 'the new release answers after the tap');
      assert.deepEqual(await lap.evaluate(() => caches.keys()), [`lapertek ${kulon.cim} ${uj}`]);
      assert.equal(await lap.locator('#frissites').isVisible(), false);
      assert.deepEqual(k.hibak, []);
    } finally {
      await k.close();
      kulon.bezar();
      fs.rmSync(mappa, { recursive: true });
    }
  });
