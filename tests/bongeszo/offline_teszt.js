'use strict';
// The page and its help once loaded, offline, from the worker; two copies of it on one host, a
// cache cleared or spoilt under the worker; and the page served by python's http.server, as
// BUILDING.md says.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { indit } = require('./kiszolgalo');
const { python_indit } = require('./python');
const k_ = require('./kozos');

test('once loaded, the page answers offline from its worker, and not without it', async () => {
  const kulon = await indit(k_.oldal);
  // Without its worker, a page whose server is gone and whose browser is offline is gone too.
  const munkas_nelkul = await k_.kornyezet({ serviceWorkers: 'block' });
  const elso = await k_.megnyit(munkas_nelkul, kulon.cim);
  const k = await k_.kornyezet();
  const lap = await k_.megnyit(k, kulon.cim);
  await lap.evaluate(() => navigator.serviceWorker.ready);
  await kulon.bezar();
  await munkas_nelkul.setOffline(true);
  await k.setOffline(true);
  await assert.rejects(elso.reload(), /ERR_INTERNET_DISCONNECTED|ERR_CONNECTION_REFUSED/);
  await lap.reload();
  await lap.locator('pre.futas.var').waitFor();
  await lap.keyboard.type('A');
  await lap.keyboard.press('Enter');
  assert.equal((await k_.utolso(lap, 1)).ki, k_.fej + k_.valasza('A'));
  await munkas_nelkul.close();
  await k.close();
});

test('the help, offline too, opens with the cards and the page, and passes axe', async () => {
  const kulon = await indit(k_.oldal);
  // On the narrowest phone, where a long command would stick out.
  const k = await k_.kornyezet({ viewport: { width: 320, height: 568 }, isMobile: true,
    hasTouch: true });
  const lap = await k_.megnyit(k, kulon.cim);
  await lap.evaluate(() => navigator.serviceWorker.ready);
  await kulon.bezar();
  await k.setOffline(true);
  await lap.getByRole('link', { name: 'Súgó' }).tap();
  await lap.getByRole('heading', { name: 'A lapok' }).waitFor();
  const cimek = await lap.locator('main h2').allInnerTexts();
  assert.match(cimek[1], /oldal/i, `the page comes after the cards: ${cimek}`);
  const elso = await lap.locator('main h2').nth(1).evaluate((h) => {
    let szoveg = '';
    for (let e = h.nextElementSibling; e && e.tagName !== 'H2'; e = e.nextElementSibling) {
      szoveg += `${e.innerText}\n`;
    }
    return szoveg;
  });
  for (const mit of [/[Kk]oppints/, /Nincs ilyen lap!/, /kezed/, /„Vissza”/, /„Új osztás”/,
    /internet nélkül/, /Android/, /iPhone/, /„Frissítés”/]) {
    assert.match(elso, mit, `the page's section tells ${mit}`);
  }
  const kilences = k_.pontja('9');
  assert.match(await lap.locator('main').innerText(), new RegExp(`kilences\\s+${kilences}\\n`));
  // The console program has a short part of its own, last, which points to its packages.
  assert.equal(cimek[cimek.length - 1], 'A konzolos program');
  assert.match(await lap.locator('main').innerText(), /A konzolos program\n[^]*csomag/);
  assert.equal(await k_.tul(lap), 0, '320 px: nothing of the help wider than the screen');
  await k_.kep(lap, 'sugo-320x568.png', { fullPage: true });
  await k_.axe(lap, 'the help');
  await lap.getByRole('link', { name: 'Vissza a Lapértékhez' }).first().tap();
  await lap.locator('pre.futas.var').waitFor();
  assert.deepEqual(k.hibak, []);
  await k.close();
});

test("served by python's http.server, as BUILDING.md says, the page answers", async () => {
  const kulon = await python_indit(k_.oldal);
  try {
    const k = await k_.kornyezet();
    const lap = await k_.megnyit(k, kulon.cim);
    await lap.keyboard.type('t');
    await lap.keyboard.press('Enter');
    assert.equal((await k_.utolso(lap, 1)).ki, k_.fej + k_.valasza('t'));
    assert.deepEqual(k.hibak, []);
    await k.close();
  } finally {
    kulon.bezar();
  }
});

test('two copies on one host, of two releases, each keep their own cache and answer offline',
  async () => {
    const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'ket-peldany-'));
    fs.cpSync(k_.oldal, path.join(mappa, 'a'), { recursive: true });
    fs.cpSync(k_.uj_oldal, path.join(mappa, 'b'), { recursive: true });
    const kulon = await indit(mappa);
    const k = await k_.kornyezet();
    const lapok = [];
    for (const hol of ['a', 'b']) {
      const lap = await k_.megnyit(k, `${kulon.cim}${hol}/`);
      await lap.evaluate(() => navigator.serviceWorker.ready);
      lapok.push(lap);
    }
    const nevek = await lapok[0].evaluate(() => caches.keys());
    assert.equal(nevek.length, 2, `a cache each: ${nevek}`);
    await kulon.bezar();
    await k.setOffline(true);
    const valaszok = [];
    for (const lap of lapok) {
      await lap.reload();
      await lap.locator('#kartyak button[value="k"]').click();
      valaszok.push((await k_.utolso(lap, 1)).ki);
    }
    assert.equal(valaszok[0], k_.fej + k_.valasza('k'));
    assert.notEqual(valaszok[1], valaszok[0], 'each its own release');
    await k.close();
    fs.rmSync(mappa, { recursive: true });
  });

test('a cache cleared or spoilt under the worker is filled again, and serves offline', async () => {
  const kulon = await indit(k_.oldal);
  const k = await k_.kornyezet();
  const lap = await k_.megnyit(k, kulon.cim);
  await lap.evaluate(() => navigator.serviceWorker.ready);
  await lap.reload();
  const fajlok = () => lap.evaluate(async () => {
    const [nev] = await caches.keys();
    // Each file by its name without the hash of its content.
    return nev ? (await (await caches.open(nev)).keys()).map((r) => new URL(r.url).pathname
      .replace(/\.[0-9a-f]{10}(\.\w+)$/, '$1')) : [];
  });
  const kellenek = ['/', '/index.html', '/stilus.css', '/oldal.js', '/lapertek.js',
    '/lapertek.wasm', '/sugo.html'];

  // Cleared: the next visit online fetches, checks and keeps every file again.
  await lap.evaluate(async () => Promise.all((await caches.keys()).map((n) => caches.delete(n))));
  await lap.reload();
  await lap.waitForFunction(() => performance.getEntriesByName('lapertek-kesz').length);
  await lap.goto(`${kulon.cim}sugo.html`);
  await lap.goto(kulon.cim);
  const vannak = await fajlok();
  assert.deepEqual(kellenek.filter((f) => !vannak.includes(f)), [], 'what the page asked for');
  // Spoilt: the program's bytes changed in the cache, as a storage fault would, and the page's
  // script kept with a type that a browser refuses under nosniff.
  await lap.evaluate(async () => {
    const gyujtemeny = await caches.open((await caches.keys())[0]);
    const kulcsok = await gyujtemeny.keys();
    const wasm = kulcsok.find((r) => r.url.endsWith('.wasm')).url;
    await gyujtemeny.put(wasm, new Response('nem WebAssembly',
      { headers: { 'Content-Type': 'application/wasm' } }));
    const js = kulcsok.find((r) => /\/oldal\.(\w+\.)?js$/.test(r.url)).url;
    const bajtok = await (await gyujtemeny.match(js)).arrayBuffer();
    await gyujtemeny.put(js, new Response(bajtok, { headers: { 'Content-Type': 'text/plain' } }));
  });
  await lap.reload();
  await lap.locator('#kartyak button[value="A"]').click();
  assert.equal((await k_.utolso(lap, 1)).ki, k_.fej + k_.valasza('A'));
  assert.match(await lap.evaluate(async () => {
    const gyujtemeny = await caches.open((await caches.keys())[0]);
    const js = (await gyujtemeny.keys()).find((r) => /\/oldal\.(\w+\.)?js$/.test(r.url));
    return (await gyujtemeny.match(js)).headers.get('Content-Type');
  }), /^text\/javascript/, 'the script kept again with its type');
  await kulon.bezar();
  await k.setOffline(true);
  await lap.reload();
  await lap.locator('#kartyak button[value="k"]').click();
  assert.equal((await k_.utolso(lap, 1)).ki, k_.fej + k_.valasza('k'), 'offline, mended');
  assert.deepEqual(k.hibak, []);
  await k.close();
});
