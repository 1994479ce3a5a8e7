'use strict';
// Measures the web page against its yardstick: the same page, whose scripts are replaced by
// bench/web/valtozat.js, the dialogue written by hand in JavaScript. It measures navigation to
// the prompt, the first answer on a slow phone, one query, and the bytes sent for a first visit. Each run
// is a fresh browser context, with nothing cached, the two pages taking turns; the figures are
// medians. Needs the browser test's packages (npm ci in tests/bongeszo) and Chromium.
// usage: node bench/web.js SITE-DIRECTORY [RUNS, default 30]
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('../tests/bongeszo/node_modules/playwright-core');
const { indit } = require('../tests/bongeszo/kiszolgalo');

const oldal = path.resolve(process.argv[2]);
const futasok = Number(process.argv[3] || 30);
const median = (szamok) => {
  const s = [...szamok].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

(async () => {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'meres-'));
  fs.cpSync(oldal, mappa, { recursive: true });
  fs.cpSync(path.join(__dirname, 'web'), path.join(mappa, 'merce'), { recursive: true });
  for (const fajl of ['orszem.js', 'kez.js']) {
    fs.cpSync(path.join(__dirname, '..', 'web', fajl), path.join(mappa, 'merce', fajl));
  }
  // The page without the program: no module to preload, no manifest, the yardstick's script.
  const html = fs.readFileSync(path.join(oldal, 'index.html'), 'utf8')
    .replace(/<link rel="(manifest|icon|apple-touch-icon|preload)"[^>]*>\n/g, '')
    .replace(/href="(noscript\.[0-9a-f]+\.css)"/, 'href="../$1"')
    .replace(/(<script src="[^"]*"[^>]*><\/script>\n)+/,
      '<script src="pakli.js" defer></script>\n<script src="orszem.js" defer></script>\n'
      + '<script src="kez.js" defer></script>\n'
      + '<script src="valtozat.js" defer></script>\n')
    .replace("script-src 'self' 'wasm-unsafe-eval'", "script-src 'self'")
    .replace(/href="(stilus\.[0-9a-f]+\.css)"/, 'href="../$1"');
  fs.writeFileSync(path.join(mappa, 'merce', 'index.html'), html);
  // The yardstick answers from the program's own table.
  const tabla = fs.readFileSync(path.join(__dirname, '..', 'src', 'kartyatabla.cpp'), 'utf8');
  const kartyak = tabla.match(/^const char kartyak\[meret\] = \{(.*)\};$/m)[1].match(/'[^']'/g)
    .map((k) => k[1]);
  const ertekek = tabla.match(/^const int ertekek\[meret\] = \{(.*)\};$/m)[1].split(', ')
    .map(Number);
  fs.writeFileSync(path.join(mappa, 'merce', 'pakli.js'),
    `'use strict';\nconst pakli = ${JSON.stringify({ kartyak, ertekek })};\n`);
  const kiszolgalo = await indit(mappa);
  const futtathato = process.env.CHROMIUM
    || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const bongeszo = await chromium.launch({ executablePath: futtathato,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic', '--disable-dev-shm-usage'] });
  const terhelesek = [os.loadavg()[0]];

  // One visit: ms from navigation to the prompt, and to the moment when a query is answered at
  // once; ms of one query, typed as a person types it, after that; bytes sent until the page and
  // its worker are settled.
  async function latogat(cim) {
    const k = await bongeszo.newContext();
    const lap = await k.newPage();
    const elotte = kiszolgalo.kuldott;
    await lap.goto(cim);
    await lap.waitForFunction(() => performance.getEntriesByName('lapertek-kesz').length);
    const ido = (jel) => lap.evaluate((j) => performance.getEntriesByName(j)[0].startTime, jel);
    const felszolitas = await ido('lapertek-felszolitas');
    const kesz = await ido('lapertek-kesz');
    await lap.keyboard.type('k');
    await lap.keyboard.press('Enter');
    await lap.waitForFunction(() => performance.getEntriesByName('lapertek-valasz').length);
    const kerdes = await lap.evaluate(() => performance.getEntriesByName('lapertek-valasz')[0]
      .startTime - performance.getEntriesByName('lapertek-kerdes')[0].startTime);
    await lap.evaluate(() => 'serviceWorker' in navigator && navigator.serviceWorker
      .getRegistration().then((r) => r && navigator.serviceWorker.ready));
    await lap.waitForLoadState('networkidle');
    const bajtok = kiszolgalo.kuldott - elotte;
    await k.close();
    return { felszolitas, kesz, kerdes, bajtok };
  }

  // One visit as a player at the table makes it, on a 360x640 phone whose processor is 4 times
  // slower: ms from navigation to the answer of a k typed as soon as the page is parsed.
  async function asztalnal(cim) {
    const k = await bongeszo.newContext({ viewport: { width: 360, height: 640 } });
    const lap = await k.newPage();
    const cdp = await k.newCDPSession(lap);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await lap.goto(cim, { waitUntil: 'domcontentloaded' });
    await lap.focus('#lap');
    await lap.keyboard.type('k');
    await lap.keyboard.press('Enter');
    await lap.waitForFunction(() => performance.getEntriesByName('lapertek-valasz').length);
    const valasz = await lap.evaluate(() => performance.getEntriesByName('lapertek-valasz')[0]
      .startTime);
    await k.close();
    return valasz;
  }

  const meresek = { lapertek: [], merce: [] };
  const cimek = { lapertek: kiszolgalo.cim, merce: `${kiszolgalo.cim}merce/` };
  await latogat(cimek.lapertek);
  await latogat(cimek.merce);
  for (let i = 0; i < futasok; i++) {
    const sorrend = i % 2 ? ['merce', 'lapertek'] : ['lapertek', 'merce'];
    for (const nev of sorrend) {
      meresek[nev].push({ ...(await latogat(cimek[nev])), asztal: await asztalnal(cimek[nev]) });
    }
  }
  terhelesek.push(os.loadavg()[0]);
  await bongeszo.close();
  await kiszolgalo.bezar();
  fs.rmSync(mappa, { recursive: true });

  const m = (nev, mi) => median(meresek[nev].map((x) => x[mi]));
  const sor = (mit, sajat, merce, hanyszoros, cel) => console.log(`| ${mit.padEnd(48)} | `
    + `${sajat.padStart(9)} | ${merce.padStart(9)} | ${hanyszoros.padEnd(6)} | ${cel} |`);
  const arany = (mi) => m('lapertek', mi) / m('merce', mi);
  sor('measure (median of ' + futasok + ')', 'lapertek', 'yardstick', 'ratio', 'goal met');
  sor('---', '---:', '---:', '---:', '---');
  sor('navigation to prompt, ms', m('lapertek', 'felszolitas').toFixed(1),
    m('merce', 'felszolitas').toFixed(1), arany('felszolitas').toFixed(2),
    arany('felszolitas') <= 1.3 ? 'yes (at most 1.3x)' : 'NO (at most 1.3x)');
  sor('navigation to the first answer at once, ms', m('lapertek', 'kesz').toFixed(1),
    m('merce', 'kesz').toFixed(1), arany('kesz').toFixed(2), 'no goal');
  sor('first answer, 360x640, CPU 4x, k at DCL, ms',
    m('lapertek', 'asztal').toFixed(1), m('merce', 'asztal').toFixed(1),
    arany('asztal').toFixed(2),
    arany('asztal') <= 1.3 ? 'yes (at most 1.3x)' : 'NO (at most 1.3x)');
  sor('one query, ms', m('lapertek', 'kerdes').toFixed(2), m('merce', 'kerdes').toFixed(2),
    arany('kerdes').toFixed(2),
    arany('kerdes') <= 1.2 ? 'yes (at most 1.2x)' : 'NO (at most 1.2x)');
  sor('bytes sent for a first visit, gzip', String(m('lapertek', 'bajtok')),
    String(m('merce', 'bajtok')), arany('bajtok').toFixed(1),
    m('lapertek', 'bajtok') <= 80000 ? 'yes (at most 80 KB)' : 'NO (at most 80 KB)');
  const terheles = terhelesek.map((t) => t.toFixed(2)).join(', ');
  console.log(`\nload average (1 min) before and after: ${terheles}; ${os.cpus().length} cores`);
})();
