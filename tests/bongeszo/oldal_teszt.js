'use strict';
// The web page in Chromium, as a person with a phone or a keyboard uses it: every golden case that
// the web build can show, typed into the field where a person could type it and otherwise given to
// the page's own query function, with what the page shows compared byte for byte with the golden
// output; offline use, a new release's cache, accessibility, layout and requests.
// usage: node oldal_teszt.js SITE-DIRECTORY CASES-FILE SCREENSHOT-DIRECTORY
// CASES-FILE is what esetek.sh prints. Chromium is the one on the PATH, or $CHROMIUM.
const assert = require('node:assert/strict');
const { execFileSync, spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test, before, after } = require('node:test');
const { chromium } = require('playwright-core');
const { indit } = require('./kiszolgalo');

const [oldal, esetfajl, kepek] = process.argv.slice(2).map((ut) => path.resolve(ut));
const esetek = fs
  .readFileSync(esetfajl, 'utf8')
  .trim()
  .split('\n')
  .map((sor) => {
    const [nev, be, ki, statusz] = sor.split(' ');
    const bajtok = (hex) => Buffer.from(hex.slice(0, -1), 'hex');
    return { nev, be: bajtok(be), ki: bajtok(ki), statusz: Number(statusz) };
  });
const fej = Buffer.from('21-ezesben melyik mit er?\n\nMelyik lapra vagy kivancsi? :');
const verzio = fs.readFileSync(path.join(oldal, 'sw.js'), 'utf8').match(/'lapertek-([^']+)'/)[1];

// Without the background services, Chromium would try hosts that this machine cannot reach;
// a container's /dev/shm is often too small for it.
const kapcsolok = ['--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic', '--disable-dev-shm-usage'];
const futtathato = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'])
  .toString().trim();

let bongeszo;
let kiszolgalo;
// Every request of every page and worker, to find any that leaves the origin.
const keresek = [];

before(async () => {
  kiszolgalo = await indit(oldal);
  bongeszo = await chromium.launch({ executablePath: futtathato, args: kapcsolok });
});
after(async () => {
  await bongeszo?.close();
  await kiszolgalo?.bezar();
});

// A new context whose pages fail the test on any script error or refused policy.
async function kornyezet(beallitasok = {}) {
  const k = await bongeszo.newContext(beallitasok);
  k.on('request', (keres) => keresek.push(keres.url()));
  k.hibak = [];
  k.on('page', (lap) => {
    lap.on('pageerror', (hiba) => k.hibak.push(String(hiba)));
    lap.on('console', (uzenet) => {
      if (uzenet.type() === 'error') k.hibak.push(uzenet.text());
    });
  });
  return k;
}

// The page opened at CIM, once it shows the first prompt.
async function megnyit(k, cim = kiszolgalo.cim) {
  const lap = await k.newPage();
  await lap.goto(cim);
  await lap.locator('pre.futas.var').waitFor();
  return lap;
}

// The newest finished run as the page shows it: what the program wrote, the input as it was
// echoed, what it told on standard error, and its status.
async function utolso(lap, darab) {
  await lap.waitForFunction((n) => document.querySelectorAll('pre.futas:not(.var)').length === n,
    darab);
  return lap.evaluate(() => {
    const futasok = document.querySelectorAll('pre.futas:not(.var)');
    const futas = futasok[futasok.length - 1];
    const szoveg = (valaszto) =>
      Array.from(futas.querySelectorAll(valaszto), (e) => e.textContent).join('');
    return { ki: szoveg('.ki'), visszhang: szoveg('.visszhang'), hiba: szoveg('.hiba'),
      statusz: Number(futas.dataset.statusz) };
  });
}

// Whether a person can type the input into the field: one line of text, then Enter.
function begepelheto(be) {
  const sor = be.subarray(0, -1);
  return be.length > 1 && be[be.length - 1] === 10 && !sor.some((b) => b < 32 || b === 127)
    && Buffer.from(sor.toString('utf8')).equals(sor);
}

test('every golden case, typed or queried, gives the golden output byte for byte', async () => {
  const k = await kornyezet();
  const lap = await megnyit(k);
  assert.equal(await lap.evaluate(() => document.activeElement.id), 'lap',
    'the field has the focus');
  assert.deepEqual(Buffer.from(await lap.locator('pre.futas.var').textContent()), fej,
    'the page shows the title and the prompt before anything is asked');
  let begepelt = 0;
  let darab = 0;
  for (const eset of esetek) {
    if (begepelheto(eset.be)) {
      // The keyboard alone: the focus stays in the field from one query to the next.
      await lap.keyboard.type(eset.be.subarray(0, -1).toString('utf8'));
      await lap.keyboard.press('Enter');
      begepelt++;
    } else {
      await lap.evaluate((bajtok) => kerdez(bajtok), Array.from(eset.be));
    }
    const futas = await utolso(lap, ++darab);
    assert.deepEqual(Buffer.from(futas.ki), eset.ki, `${eset.nev}: standard output`);
    assert.deepEqual(Buffer.from(futas.visszhang), eset.be, `${eset.nev}: the input shown`);
    assert.equal(futas.hiba, '', `${eset.nev}: standard error`);
    assert.equal(futas.statusz, eset.statusz, `${eset.nev}: exit status`);
  }
  assert.ok(begepelt > 0 && begepelt < esetek.length, 'some cases typed, some queried');
  assert.deepEqual(k.hibak, []);
  await k.close();
});

test('an empty field ends the run as the end of input does, and the answer is announced',
  async () => {
    const k = await kornyezet();
    const lap = await megnyit(k);
    await lap.keyboard.press('Enter');
    const ures = await utolso(lap, 1);
    assert.deepEqual(Buffer.from(ures.ki), Buffer.concat([fej, Buffer.from('\n')]));
    assert.equal(ures.statusz, 1);
    assert.equal(await lap.locator('#valasz').getAttribute('aria-live'), 'polite');
    await lap.keyboard.type('k');
    await lap.keyboard.press('Enter');
    await utolso(lap, 2);
    assert.equal(await lap.locator('#valasz').textContent(), 'A lap erteke: 4');
    await k.close();
  });

test('on a phone: the button asks, the page fits 320 px, screenshots kept', async () => {
  fs.mkdirSync(kepek, { recursive: true });
  const hatterek = {};
  for (const [szelesseg, magassag, telefon] of [[360, 640, true], [1280, 800, false],
    [320, 568, true]]) {
    for (const sema of ['light', 'dark']) {
      const k = await kornyezet({ viewport: { width: szelesseg, height: magassag },
        isMobile: telefon, hasTouch: telefon, colorScheme: sema });
      const lap = await megnyit(k);
      await lap.locator('#lap').fill('f');
      if (telefon) await lap.locator('button').tap();
      else await lap.locator('button').click();
      const futas = await utolso(lap, 1);
      assert.match(futas.ki, /A lap erteke: 3\n$/);
      const tul = await lap.evaluate(() => document.documentElement.scrollWidth
        - document.documentElement.clientWidth);
      assert.equal(tul, 0, `${szelesseg} px: nothing wider than the screen`);
      hatterek[sema] = await lap.evaluate(() => getComputedStyle(document.body).backgroundColor);
      await lap.screenshot({ path: path.join(kepek, `oldal-${szelesseg}x${magassag}-${sema}.png`),
        fullPage: true });
      await k.close();
    }
    assert.notEqual(hatterek.light, hatterek.dark, 'the page follows the light or dark scheme');
  }
});

test('axe-core finds no violation, in the light scheme and the dark', async () => {
  const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  for (const sema of ['light', 'dark']) {
    const k = await kornyezet({ colorScheme: sema });
    const lap = await megnyit(k);
    await lap.keyboard.type('A');
    await lap.keyboard.press('Enter');
    await utolso(lap, 1);
    await lap.evaluate(axe);
    const eredmeny = await lap.evaluate(() => axe.run());
    assert.deepEqual(eredmeny.violations.map((v) => `${v.id}: ${v.help}`), [], sema);
    await k.close();
  }
});

test('the manifest makes the page installable', async () => {
  // A browser's own profile: one of incognito's kind installs nothing.
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'profil-'));
  const k = await chromium.launchPersistentContext(profil, { executablePath: futtathato,
    args: kapcsolok });
  k.on('request', (keres) => keresek.push(keres.url()));
  const lap = await k.newPage();
  await lap.goto(kiszolgalo.cim);
  await lap.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await k.newCDPSession(lap);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((h) => h.errorId), []);
  const { errors } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  await k.close();
  fs.rmSync(profil, { recursive: true });
});

test('once loaded, the page answers offline from its worker, and not without it', async () => {
  const kulon = await indit(oldal);
  // Without its worker, a page whose server is gone and whose browser is offline is gone too.
  const munkas_nelkul = await kornyezet({ serviceWorkers: 'block' });
  const elso = await megnyit(munkas_nelkul, kulon.cim);
  const k = await kornyezet();
  const lap = await megnyit(k, kulon.cim);
  await lap.evaluate(() => navigator.serviceWorker.ready);
  await kulon.bezar();
  await munkas_nelkul.setOffline(true);
  await k.setOffline(true);
  await assert.rejects(elso.reload(), /ERR_INTERNET_DISCONNECTED|ERR_CONNECTION_REFUSED/);
  await lap.reload();
  await lap.locator('pre.futas.var').waitFor();
  await lap.keyboard.type('A');
  await lap.keyboard.press('Enter');
  assert.match((await utolso(lap, 1)).ki, /A lap erteke: 11\n$/);
  await munkas_nelkul.close();
  await k.close();
});

test('the help is reachable from the page, offline too, with no violation that axe finds',
  async () => {
    const kulon = await indit(oldal);
    // On the narrowest phone, where a long command would stick out.
    const k = await kornyezet({ viewport: { width: 320, height: 568 }, isMobile: true,
      hasTouch: true });
    const lap = await megnyit(k, kulon.cim);
    await lap.evaluate(() => navigator.serviceWorker.ready);
    await kulon.bezar();
    await k.setOffline(true);
    await lap.getByRole('link', { name: /^Súgó/ }).click();
    await lap.getByRole('heading', { name: 'A lapok' }).waitFor();
    assert.match(await lap.locator('main').innerText(), /kilences\s+9/);
    // The session is shown as the console shows it, line by line.
    assert.match(await lap.locator('main pre').innerText(),
      /^21-ezesben melyik mit er\?\n\nMelyik lapra vagy kivancsi\? :f\nA lap erteke: 3\n?$/);
    const tul = await lap.evaluate(() => document.documentElement.scrollWidth
      - document.documentElement.clientWidth);
    assert.equal(tul, 0, '320 px: nothing of the help wider than the screen');
    fs.mkdirSync(kepek, { recursive: true });
    await lap.screenshot({ path: path.join(kepek, 'sugo-320x568.png'), fullPage: true });
    await lap.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
    const eredmeny = await lap.evaluate(() => axe.run());
    assert.deepEqual(eredmeny.violations.map((v) => `${v.id}: ${v.help}`), []);
    await lap.getByRole('link', { name: 'Vissza a kérdéshez' }).click();
    await lap.locator('pre.futas.var').waitFor();
    assert.deepEqual(k.hibak, []);
    await k.close();
  });

test("a new release's worker replaces the old cache whole", async () => {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'oldal-'));
  fs.cpSync(oldal, mappa, { recursive: true });
  const kulon = await indit(mappa);
  const k = await kornyezet();
  const tartalom = () => caches.keys().then((nevek) => Promise.all(nevek.map((nev) =>
    caches.open(nev).then((c) => c.match('index.html')).then((v) => v.text())
      .then((html) => `${nev} ${html.match(/<title>([^<]*)</)[1]}`))));
  let lap = await megnyit(k, kulon.cim);
  await lap.evaluate(() => navigator.serviceWorker.ready);
  const regi = await lap.evaluate(tartalom);
  assert.equal(regi.length, 1);
  assert.match(regi[0], new RegExp(`^lapertek-${verzio.replace(/\./g, '\\.')} `));
  // The next release: another cache name, another page.
  const ujra = (fajl, mit, mire) => fs.writeFileSync(path.join(mappa, fajl),
    fs.readFileSync(path.join(mappa, fajl), 'utf8').replace(mit, mire));
  ujra('sw.js', `'lapertek-${verzio}'`, "'lapertek-9.9.9'");
  ujra('index.html', '<title>', '<title>9.9.9 ');
  // The page asks for the new worker at its next visit, which installs it; the new one takes over
  // once no page of the old release is open.
  await lap.reload();
  await lap.evaluate(() => navigator.serviceWorker.getRegistration().then((r) =>
    new Promise((kesz) => {
      const figyel = (m) =>
        m.addEventListener('statechange', () => m.state === 'installed' && kesz());
      if (r.waiting) kesz();
      else if (r.installing) figyel(r.installing);
      r.addEventListener('updatefound', () => figyel(r.installing));
    })));
  await lap.close();
  const csere = Date.now() + 20000;
  for (;;) {
    lap = await k.newPage();
    await lap.goto(kulon.cim);
    const nevek = await lap.evaluate(() => caches.keys());
    if (nevek.join() === 'lapertek-9.9.9') break;
    assert.ok(Date.now() < csere, `the caches are still ${nevek}`);
    await lap.close();
    await new Promise((kesz) => setTimeout(kesz, 200));
  }
  await lap.reload();
  const uj = await lap.evaluate(tartalom);
  assert.deepEqual(uj.map((t) => t.split(' ').slice(0, 2).join(' ')), ['lapertek-9.9.9 9.9.9']);
  assert.match(await lap.title(), /^9\.9\.9 /);
  await k.close();
  await kulon.bezar();
  fs.rmSync(mappa, { recursive: true });
});

test("served by python's http.server, as BUILDING.md says, the page answers", async () => {
  const kiszolgalo_py = spawn('python3', ['-u', '-m', 'http.server', '0', '-b', '127.0.0.1', '-d',
    oldal], { stdio: ['ignore', 'pipe', 'ignore'] });
  try {
    const cim = await new Promise((kesz, hiba) => {
      kiszolgalo_py.stdout.on('data', (d) => {
        const talalat = String(d).match(/port (\d+)/);
        if (talalat) kesz(`http://127.0.0.1:${talalat[1]}/`);
      });
      kiszolgalo_py.on('exit', () => hiba(new Error('http.server ended')));
    });
    const k = await kornyezet();
    const lap = await megnyit(k, cim);
    await lap.keyboard.type('t');
    await lap.keyboard.press('Enter');
    assert.match((await utolso(lap, 1)).ki, /A lap erteke: 10\n$/);
    assert.deepEqual(k.hibak, []);
    await k.close();
  } finally {
    kiszolgalo_py.kill();
  }
});

test('a program that cannot be compiled is told on the page', async () => {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'romlott-'));
  fs.cpSync(oldal, mappa, { recursive: true });
  fs.writeFileSync(path.join(mappa, 'lapertek.wasm'), 'nem WebAssembly');
  const kulon = await indit(mappa);
  const k = await kornyezet({ serviceWorkers: 'block' });
  const lap = await k.newPage();
  await lap.goto(kulon.cim);
  await lap.waitForFunction(
    () => document.getElementById('konzol').textContent.startsWith('A program nem indítható: '));
  await k.close();
  await kulon.bezar();
  fs.rmSync(mappa, { recursive: true });
});

test('opened as a file, the page says that it needs a web server', async () => {
  const k = await kornyezet();
  const lap = await k.newPage();
  await lap.goto(`file://${path.join(oldal, 'index.html')}`);
  await lap.waitForFunction(
    () => document.getElementById('konzol').textContent.includes('file://'));
  await k.close();
});

test('no request leaves the origin', () => {
  assert.ok(keresek.length > 0);
  const idegen = keresek.filter((cim) => !/^(http:\/\/127\.0\.0\.1:\d+\/|file:\/\/)/.test(cim));
  assert.deepEqual(idegen, []);
});
