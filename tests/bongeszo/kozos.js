'use strict';
// What the browser test's files share: the site, the golden cases, one Chromium and one server for
// them all, and the ways to open the page and read what it shows.
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { before, after } = require('node:test');
const { chromium } = require('playwright-core');
const { indit, mind_bezar } = require('./kiszolgalo');
const { python_mind_leallit } = require('./python');

const [oldal, esetfajl, kepek, uj_oldal] = process.argv.slice(2).map((ut) => path.resolve(ut));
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
// The golden answer to one card and a line end, as the program writes it after its prompt.
function valasza(jel) {
  const eset = esetek.find((e) => e.be.equals(Buffer.from(`${jel}\n`)) && e.statusz === 0);
  assert.ok(eset, `a golden case of ${jel} and a line end`);
  return eset.ki.subarray(fej.length).toString();
}
// The points of card JEL, from its golden answer.
const pontja = (jel) => Number(valasza(jel).match(/\d+/)[0]);
// A site's release, as its worker names its cache: the version and a hash of its files.
const kiadasa = (mappa) => fs.readFileSync(path.join(mappa, 'sw.js'), 'utf8')
  .match(/^\s*const kiadas = "([^"]+)";$/m)[1];
// The site's name of FILE, which the build names by its content: lapertek.js is lapertek.<hash>.js.
const neve = (mappa, fajl) => {
  const { name, ext } = path.parse(fajl);
  return fs.readdirSync(mappa).find((n) => n === fajl
    || new RegExp(`^${name}\\.[0-9a-f]{10}\\${ext}$`).test(n));
};

// Without the background services, Chromium would try hosts that this machine cannot reach;
// a container's /dev/shm is often too small for it.
const kapcsolok = ['--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic', '--disable-dev-shm-usage'];
const futtathato = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'])
  .toString().trim();

const kozos = { oldal, uj_oldal, kepek, esetek, fej, valasza, pontja, kiadasa, neve, kapcsolok,
  futtathato, keresek: [] };
before(async () => {
  kozos.kiszolgalo = await indit(oldal);
  kozos.bongeszo = await chromium.launch({ executablePath: futtathato, args: kapcsolok });
});
// Whatever the tests' outcome, the browser and every server that they started are closed, so
// that the run ends.
after(async () => {
  await kozos.bongeszo?.close();
  await mind_bezar();
  python_mind_leallit();
});

// Every request of every page and worker of context K is kept, to find any that leaves the origin.
function figyel(k) {
  k.on('request', (keres) => kozos.keresek.push(keres.url()));
  return k;
}

// A new context whose pages fail the test on any script error or refused policy.
kozos.kornyezet = async (beallitasok = {}) => {
  const k = figyel(await kozos.bongeszo.newContext(beallitasok));
  // A wait that fails names what it waited for, rather than holding the test.
  k.setDefaultTimeout(20000);
  k.hibak = [];
  k.on('page', (lap) => {
    lap.on('pageerror', (hiba) => k.hibak.push(String(hiba)));
    lap.on('console', (uzenet) => {
      if (uzenet.type() === 'error') k.hibak.push(uzenet.text());
    });
  });
  return k;
};
kozos.figyel = figyel;

// The page opened at CIM, once it shows the first prompt.
kozos.megnyit = async (k, cim = kozos.kiszolgalo.cim) => {
  const lap = await k.newPage();
  await lap.goto(cim);
  await lap.locator('pre.futas.var').waitFor();
  return lap;
};

// The newest finished run as the page shows it, once DARAB runs have finished: what the program
// wrote, the input as it was echoed, what it told on standard error, its status, and the page's
// note beside it.
kozos.utolso = async (lap, darab) => {
  await lap.waitForFunction((n) => document.querySelectorAll('pre.futas:not(.var)').length === n,
    darab);
  // As the player sees it: once the frame that shows it, where the console scrolls, has come.
  await lap.evaluate(() => new Promise((kesz) => requestAnimationFrame(() => kesz())));
  return lap.evaluate(() => {
    const futasok = document.querySelectorAll('pre.futas:not(.var)');
    const futas = futasok[futasok.length - 1];
    const szoveg = (valaszto) =>
      Array.from(futas.querySelectorAll(valaszto), (e) => e.textContent).join('');
    return { ki: szoveg('.ki'), visszhang: szoveg('.visszhang'), hiba: szoveg('.hiba'),
      megjegyzes: szoveg('.megjegyzes'), statusz: Number(futas.dataset.statusz) };
  });
};

// Taps the king on LAP, and gives what the program answered, once DARAB runs have finished.
kozos.kiralyra = async (lap, darab) => {
  await lap.locator('#kartyak button[value="k"]').click();
  return (await kozos.utolso(lap, darab)).ki.slice(fej.length);
};

// How far the page sticks out of the screen's width.
kozos.tul = (lap) => lap.evaluate(() => document.documentElement.scrollWidth
  - document.documentElement.clientWidth);

// Runs axe-core on the page, and fails on any violation.
kozos.axe = async (lap, mi) => {
  await lap.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
  const eredmeny = await lap.evaluate(() => axe.run());
  assert.deepEqual(eredmeny.violations.map((v) => `${v.id}: ${v.help}`), [], mi);
};

// Keeps a screenshot NEV of the page, for a person to look at.
kozos.kep = (lap, nev, beallitasok = {}) => {
  fs.mkdirSync(kepek, { recursive: true });
  return lap.screenshot({ path: path.join(kepek, nev), ...beallitasok });
};

module.exports = kozos;
