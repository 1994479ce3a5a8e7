'use strict';
// Measures the web page as a player feels it, against its yardstick: the same page, whose scripts
// are replaced by bench/web/valtozat.js, the dialogue written by hand in JavaScript, its cards
// disabled until its script runs. Both are served gzip'd with Cache-Control: max-age=600, as
// GitHub Pages serves them, to a 360x740 phone whose processor is 4 times slower. Each run is a
// fresh browser context, the two pages taking turns; the figures are medians. It measures:
// - ready, first visit: from navigation start to the answer of the king tapped the moment that
//   the page lets it be tapped; then, the page settled, the bytes that it took and any file
//   fetched twice;
// - Enter to answer: a king typed into the field and submitted, once the page is settled;
// - ready, repeat visit: the same context opening the page again, from its worker or cache;
// - ready on a slow link: a fresh visit at 400 ms of latency and 400 kbit/s.
// It prints the ratios and the bytes, and asserts no time: times move with the machine.
// Needs the browser test's packages (npm ci in tests/bongeszo) and Chromium.
// usage: node bench/web.js SITE-DIRECTORY [RUNS, default 20]
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('../tests/bongeszo/node_modules/playwright-core');
const { indit } = require('../tests/bongeszo/kiszolgalo');

const oldal = path.resolve(process.argv[2]);
const futasok = Number(process.argv[3] || 20);
const median = (szamok) => {
  const s = [...szamok].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// The yardstick's site, in merce/ beside the page's: the page's HTML and stylesheet, its own
// scripts, the hand added up by the page's own kez.js (with its watch, orszem.js), the deck from
// the program's table.
function mercet_ir(mappa) {
  const hova = path.join(mappa, 'merce');
  fs.cpSync(path.join(__dirname, 'web'), hova, { recursive: true });
  for (const fajl of ['orszem.js', 'kez.js']) {
    fs.cpSync(path.join(__dirname, '..', 'web', fajl), path.join(hova, fajl));
  }
  const html = fs.readFileSync(path.join(oldal, 'index.html'), 'utf8')
    .replace(/<link rel="(manifest|icon|apple-touch-icon|preload)"[^>]*>\n/g, '')
    .replace(/(<script src="[^"]*"[^>]*><\/script>\n)+/,
      '<script src="pakli.js" defer></script>\n<script src="orszem.js" defer></script>\n'
      + '<script src="kez.js" defer></script>\n'
      + '<script src="valtozat.js" defer></script>\n')
    .replace("script-src 'self' 'wasm-unsafe-eval'", "script-src 'self'")
    .replace(/href="([^"/]+\.css)"/g, 'href="../$1"');
  fs.writeFileSync(path.join(hova, 'index.html'), html);
  const tabla = fs.readFileSync(path.join(__dirname, '..', 'src', 'kartyatabla.cpp'), 'utf8');
  const kartyak = tabla.match(/^const char kartyak\[meret\] = \{(.*)\};$/m)[1].match(/'[^']'/g)
    .map((k) => k[1]);
  const ertekek = tabla.match(/^const int ertekek\[meret\] = \{(.*)\};$/m)[1].split(', ')
    .map(Number);
  fs.writeFileSync(path.join(hova, 'pakli.js'),
    `'use strict';\nconst pakli = ${JSON.stringify({ kartyak, ertekek })};\n`);
}

// Taps the king as soon as the page enables it, from inside the page, so that no poll of the
// driver's comes between. The page's mark of its answer is followed by one once the frame that
// shows the answer has been made: lapertek-latszik times the answer as the player sees it.
function koppint() {
  const jelol = performance.mark.bind(performance);
  performance.mark = (nev, ...tobbi) => {
    if (nev === 'lapertek-valasz') {
      requestAnimationFrame(() => setTimeout(() => jelol('lapertek-latszik')));
    }
    return jelol(nev, ...tobbi);
  };
  const probal = () => {
    const gomb = document.querySelector('#kartyak button[value="k"]');
    if (!gomb || gomb.disabled) return false;
    gomb.click();
    return true;
  };
  new MutationObserver((_, figyelo) => {
    if (probal()) figyelo.disconnect();
  }).observe(document, { subtree: true, childList: true, attributes: true,
    attributeFilter: ['disabled'] });
}
const valaszig = async (lap) => {
  await lap.waitForFunction(() => performance.getEntriesByName('lapertek-latszik').length);
  return lap.evaluate(() => performance.getEntriesByName('lapertek-latszik')[0].startTime);
};

(async () => {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'meres-'));
  fs.cpSync(oldal, mappa, { recursive: true });
  mercet_ir(mappa);
  const kiszolgalo = await indit(mappa, { 'Cache-Control': 'max-age=600' });
  const futtathato = process.env.CHROMIUM
    || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const bongeszo = await chromium.launch({ executablePath: futtathato,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic', '--disable-dev-shm-usage'] });
  const terhelesek = [os.loadavg()[0]];

  async function lapot_nyit(lassu) {
    const k = await bongeszo.newContext({ viewport: { width: 360, height: 740 }, isMobile: true,
      hasTouch: true });
    await k.addInitScript(koppint);
    const lap = await k.newPage();
    const cdp = await k.newCDPSession(lap);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    if (lassu) {
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 400,
        downloadThroughput: 400000 / 8, uploadThroughput: 400000 / 8 });
    }
    return { k, lap };
  }

  // A first visit, a query typed once it has settled, and a repeat visit in the same context.
  async function latogat(cim) {
    const { k, lap } = await lapot_nyit(false);
    const elotte = { kuldott: kiszolgalo.kuldott, keresek: kiszolgalo.keresek.length };
    await lap.goto(cim, { waitUntil: 'commit' });
    const elso = await valaszig(lap);
    // Settled: the page's worker, which it registers once it has answered, is active with its
    // release (the yardstick has none), and the network is quiet.
    await lap.evaluate(() => document.querySelector('link[rel="manifest"]')
      && navigator.serviceWorker.ready.then(() => true));
    await lap.waitForLoadState('networkidle');
    const bajtok = kiszolgalo.kuldott - elotte.kuldott;
    const kert = kiszolgalo.keresek.slice(elotte.keresek);
    const ketszer = [...new Set(kert.filter((ut, i) => kert.indexOf(ut) !== i))];
    await lap.locator('#lap').focus();
    await lap.keyboard.type('k');
    await lap.keyboard.press('Enter');
    await lap.waitForFunction(() => performance.getEntriesByName('lapertek-latszik').length === 2);
    const enter = await lap.evaluate(() => performance.getEntriesByName('lapertek-latszik')[1]
      .startTime - performance.getEntriesByName('lapertek-kerdes')[1].startTime);
    await lap.goto(cim, { waitUntil: 'commit' });
    const ismetelt = await valaszig(lap);
    await k.close();
    return { elso, enter, ismetelt, bajtok, ketszer };
  }
  async function lassan(cim) {
    const { k, lap } = await lapot_nyit(true);
    await lap.goto(cim, { waitUntil: 'commit' });
    const ido = await valaszig(lap);
    await k.close();
    return ido;
  }

  const meresek = { lapertek: [], merce: [] };
  const cimek = { lapertek: kiszolgalo.cim, merce: `${kiszolgalo.cim}merce/` };
  await latogat(cimek.lapertek);
  await latogat(cimek.merce);
  for (let i = 0; i < futasok; i++) {
    const sorrend = i % 2 ? ['merce', 'lapertek'] : ['lapertek', 'merce'];
    for (const nev of sorrend) {
      meresek[nev].push({ ...(await latogat(cimek[nev])), lassu: await lassan(cimek[nev]) });
    }
  }
  terhelesek.push(os.loadavg()[0]);
  await bongeszo.close();
  await kiszolgalo.bezar();
  fs.rmSync(mappa, { recursive: true });

  const m = (nev, mi) => median(meresek[nev].map((x) => x[mi]));
  const arany = (mi) => m('lapertek', mi) / m('merce', mi);
  const sor = (mit, sajat, merce, hanyszoros, cel) => console.log(`| ${mit.padEnd(44)} | `
    + `${sajat.padStart(9)} | ${merce.padStart(9)} | ${hanyszoros.padStart(5)} | ${cel} |`);
  const ido = (mit, mi, legfeljebb) => sor(mit, m('lapertek', mi).toFixed(1),
    m('merce', mi).toFixed(1), arany(mi).toFixed(2),
    `${arany(mi) <= legfeljebb ? 'yes' : 'NO'} (at most ${legfeljebb}x)`);
  sor(`measure (median of ${futasok})`, 'lapertek', 'yardstick', 'ratio', 'goal met');
  sor('---', '---:', '---:', '---:', '---');
  ido('ready, first visit, ms', 'elso', 1.3);
  ido('ready, repeat visit, ms', 'ismetelt', 1.3);
  ido('Enter to answer, ms', 'enter', 1.3);
  ido('ready on a slow link, ms', 'lassu', 2);
  const bajt = m('lapertek', 'bajtok');
  sor('bytes of a first visit, gzip', String(bajt), String(m('merce', 'bajtok')),
    arany('bajtok').toFixed(1), `${bajt <= 62000 ? 'yes' : 'NO'} (at most 62 KB)`);
  const ketszer = [...new Set(meresek.lapertek.flatMap((x) => x.ketszer))];
  console.log(`\nfetched twice on a first visit: ${ketszer.join(', ') || 'none'}`);
  const terheles = terhelesek.map((t) => t.toFixed(2)).join(', ');
  console.log(`load average (1 min) before and after: ${terheles}; ${os.cpus().length} cores`);
})();
