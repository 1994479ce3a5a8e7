'use strict';
// The faults of an ordinary host, one table: none strands the page, and each is mended once the
// host is. A file served with the wrong type in an update, a new release where the browser keeps
// the old files fresh without a worker, the worker cut short, a cache that cannot keep a file, the
// page cut short, a stylesheet that never comes, the reload from the server pressed offline, and
// two copies of the page at / and /b/.
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { indit } = require('./kiszolgalo');
const { python_indit } = require('./python');
const k_ = require('./kozos');

const kesz = (lap) => lap.waitForFunction(() => performance.getEntriesByName('lapertek-kesz')
  .length);
const ujra = async (lap) => {
  await lap.reload();
  await lap.waitForFunction(() => document.querySelector('.uzenet')
    || performance.getEntriesByName('lapertek-kesz').length);
};
const ajanlat = (lap) => lap.locator('#frissites').isVisible();
// Asks the worker to look for a new release, and waits until its install has ended.
const frissul = (lap) => lap.evaluate(async () => {
  const b = await navigator.serviceWorker.getRegistration();
  await b.update().catch(() => {});
  while (b.installing) await new Promise((r) => setTimeout(r, 50));
  await new Promise((r) => setTimeout(r, 300));
  return Boolean(b.waiting);
});
// Takes the offered release, and gives what its program answers to the king.
async function atvesz(lap) {
  await lap.locator('#frissites').waitFor({ state: 'visible' });
  const betoltve = lap.waitForEvent('load');
  await lap.getByRole('button', { name: 'Frissítés' }).click();
  await betoltve;
  await kesz(lap);
  return k_.kiralyra(lap, 1);
}
// A copy of the old release in a folder of its own, served with FEJLECEK, or by http.server;
// FEL puts the next release over it, as a player unpacks it.
const takaritas = [];
async function hely(fejlecek = {}, python = false) {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'gazda-'));
  fs.cpSync(k_.oldal, mappa, { recursive: true, preserveTimestamps: true });
  const kulon = python ? await python_indit(mappa) : await indit(mappa, fejlecek);
  takaritas.push(async () => {
    await kulon.bezar();
    fs.rmSync(mappa, { recursive: true });
  });
  return { mappa, kulon, uj: () => fs.cpSync(k_.uj_oldal, mappa, { recursive: true,
    preserveTimestamps: true }) };
}
// The page's script changed in the release in MAPPA, as any change of it changes it: renamed by
// its content where the build names it so, and the page given its new name and hash.
function uj_szkript(mappa) {
  const nev = k_.neve(mappa, 'oldal.js');
  const bajtok = Buffer.concat([fs.readFileSync(path.join(mappa, nev)), Buffer.from('\n')]);
  const kivonat = (alap) => crypto.createHash('sha256').update(bajtok).digest(alap);
  const uj_nev = nev === 'oldal.js' ? nev : `oldal.${kivonat('hex').slice(0, 10)}.js`;
  fs.rmSync(path.join(mappa, nev));
  fs.writeFileSync(path.join(mappa, uj_nev), bajtok);
  const oldal = path.join(mappa, 'index.html');
  fs.writeFileSync(oldal, fs.readFileSync(oldal, 'utf8').replace(new RegExp(
    `src="${nev}" integrity="[^"]+"`), `src="${uj_nev}" integrity="sha256-${kivonat('base64')}"`));
}
// Whether the page tells, within 9 s, that it cannot start: by its script or its inline style,
// drawn on the screen.
const mondja = (lap) => lap.waitForFunction(() => performance.getEntriesByType('paint').length
  && Array.from(document.querySelectorAll('.uzenet, .stilus-nelkul, .nem-indult'))
    .some((e) => e.checkVisibility({ visibilityProperty: true })), null, { timeout: 9000 })
  .then(() => true, () => false);
// The files that the worker keeps whose type is not their kind's.
const rossz_tipusuak = (lap) => lap.evaluate(async () => {
  const rosszak = [];
  for (const nev of await caches.keys()) {
    const gyujtemeny = await caches.open(nev);
    for (const keres of await gyujtemeny.keys()) {
      const tipus = (await gyujtemeny.match(keres)).headers.get('Content-Type');
      const veg = keres.url.match(/(?:\.(js|css|html)|\/)$/);
      const fajta = veg && { js: 'javascript', css: 'css', html: 'html' }[veg[1] || 'html'];
      if (fajta && !tipus.startsWith(`text/${fajta}`)) {
        rosszak.push(`${new URL(keres.url).pathname}: ${tipus}`);
      }
    }
  }
  return rosszak;
});

const hibak = [
  // The page, and the program's JavaScript, which this build names by the program's hash: a file
  // that the update shares with the old release the worker may take from the HTTP cache's copy;
  // one that is new the page would refuse, and is not offered.
  ...['/', '/lapertek.js'].map((ut) => [`${ut} of an update served as `
    + 'text/plain with nosniff', async (k) => {
    const { kulon, uj } = await hely({ 'X-Content-Type-Options': 'nosniff' });
    const lap = await k_.megnyit(k, kulon.cim);
    await lap.evaluate(() => navigator.serviceWorker.ready);
    uj();
    kulon.ront(ut, { tipus: 'text/plain; charset=utf-8' });
    await ujra(lap);
    await frissul(lap);
    assert.deepEqual(await rossz_tipusuak(lap), [], 'nothing kept of a wrong type');
    const valasz = await lap.waitForTimeout(300).then(() => ajanlat(lap))
      .then((van) => (van ? atvesz(lap) : k_.kiralyra(lap, 1)));
    assert.match(valasz, /^A lap erteke: \d+\n$/, 'an answer, of either release');
    kulon.javit();
    await ujra(lap);
    await frissul(lap);
    const uj_valasz = (await ajanlat(lap)) ? await atvesz(lap) : await k_.kiralyra(lap, 1);
    assert.notEqual(uj_valasz, k_.valasza('k'), 'the new release, once it is served');
  }]),
  ...[['max-age=20', false], ['no Cache-Control, by Last-Modified', true]].map(([mi, python]) => [
    `no worker, a new release while the old files are fresh (${mi})`, async (k) => {
      const { mappa, kulon, uj } = await hely(python ? {} : { 'Cache-Control': 'max-age=20' },
        python);
      const lap = await k_.megnyit(k, kulon.cim);
      await kesz(lap);
      uj();
      uj_szkript(mappa);
      // The page by another of its addresses, which the browser does not keep.
      await lap.goto(`${kulon.cim}index.html`);
      await lap.waitForFunction(() => document.querySelector('.uzenet')
        || performance.getEntriesByName('lapertek-kesz').length);
      assert.notEqual(await k_.kiralyra(lap, 1), k_.valasza('k'), 'the new release answers');
      }, { serviceWorkers: 'block' }]),
  ['sw.js of an update cut short, still valid JavaScript', async (k) => {
    const { kulon, uj } = await hely();
    const lap = await k_.megnyit(k, kulon.cim);
    await lap.evaluate(() => navigator.serviceWorker.ready);
    uj();
    const munkas = fs.readFileSync(path.join(k_.uj_oldal, 'sw.js'), 'utf8');
    const vagasok = [...munkas.matchAll(/^ *self\.addEventListener\(/gm)].map((m) => m.index);
    for (const vag of [...vagasok, 2000]) {
      kulon.ront('/sw.js', { vag });
      await ujra(lap);
      assert.equal(await frissul(lap), false, `cut at ${vag}: nothing waits to take over`);
      assert.equal(await ajanlat(lap), false, `cut at ${vag}: no offer`);
    }
    kulon.javit();
    await ujra(lap);
    assert.notEqual(await atvesz(lap), k_.valasza('k'), 'the whole worker is taken');
  }],
  ['a cache that cannot keep a file (a tiny quota)', async (k) => {
    const { kulon } = await hely();
    const lap = await k_.megnyit(k, kulon.cim);
    await lap.evaluate(() => navigator.serviceWorker.ready);
    await lap.evaluate(async () => Promise.all((await caches.keys()).map((n) => caches.delete(n))));
    const cdp = await k.newCDPSession(lap);
    await cdp.send('Storage.overrideQuotaForOrigin', { origin: kulon.cim.slice(0, -1),
      quotaSize: 1 });
    await ujra(lap);
    assert.equal(await k_.kiralyra(lap, 1), k_.valasza('k'), 'served all the same');
  }],
  ...[1500, 3000, 4000, 4500, 5000].map((vag) => [`index.html cut at ${vag} bytes`, async (k) => {
    const { kulon } = await hely();
    kulon.ront('/', { vag });
    const lap = await k.newPage();
    await lap.goto(kulon.cim);
    assert.ok(await mondja(lap), 'told within 9 s');
    kulon.javit();
    await ujra(lap);
    assert.equal(await k_.kiralyra(lap, 1), k_.valasza('k'), 'mended by a reload');
  }, { serviceWorkers: 'block' }]),
  ['a stylesheet that never comes', async (k) => {
    const { kulon } = await hely();
    kulon.ront('/stilus.css', { kesleltet: 15000 });
    const lap = await k.newPage();
    await lap.goto(kulon.cim, { waitUntil: 'commit' });
    assert.ok(await mondja(lap), 'told within 9 s');
  }, { serviceWorkers: 'block' }],
  ['the reload from the server, pressed offline', async (k) => {
    const { kulon } = await hely();
    const lap = await k_.megnyit(k, kulon.cim);
    await lap.evaluate(() => navigator.serviceWorker.ready);
    await ujra(lap);
    await k.setOffline(true);
    // The program spoilt in the cache, where offline it cannot be fetched again.
    await lap.evaluate(async () => {
      const gyujtemeny = await caches.open((await caches.keys())[0]);
      const wasm = (await gyujtemeny.keys()).find((r) => r.url.endsWith('.wasm')).url;
      await gyujtemeny.put(wasm, new Response('nem WebAssembly'));
    });
    await ujra(lap);
    await lap.getByRole('button', { name: 'Újratöltés a kiszolgálóról' }).click();
    await lap.getByText(/internetkapcsolat kell/).waitFor();
    const marad = await lap.evaluate(async () => [(await caches.keys()).length,
      Boolean(await navigator.serviceWorker.getRegistration())]);
    assert.deepEqual(marad, [1, true], 'the offline copy stays');
  }],
  ['two copies, at / and at /b/', async (k) => {
    const { mappa, kulon } = await hely();
    fs.cpSync(k_.oldal, path.join(mappa, 'b'), { recursive: true });
    const lap = await k_.megnyit(k, kulon.cim);
    await lap.evaluate(() => navigator.serviceWorker.ready);
    const b = await k_.megnyit(k, `${kulon.cim}b/`);
    await b.waitForFunction(() => navigator.serviceWorker.getRegistration()
      .then((r) => r?.scope.endsWith('/b/') && r.active));
    await b.waitForTimeout(500);
    assert.equal(await ajanlat(b), false, 'no offer of its own first worker');
  }],
];

test('no fault of an ordinary host strands the page', async () => {
  const hibasak = [];
  for (const [mi, probal, beallitasok] of hibak) {
    const k = await k_.kornyezet(beallitasok);
    try {
      await probal(k);
    } catch (hiba) {
      hibasak.push(`${mi}: ${hiba.message.split('\n')[0]}`);
    } finally {
      await k.close();
      for (const vege of takaritas.splice(0)) await vege();
    }
  }
  assert.deepEqual(hibasak, []);
});
