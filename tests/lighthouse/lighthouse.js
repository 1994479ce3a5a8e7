'use strict';
// Lighthouse's audit of the web page as a phone opens it, in the Chromium on the PATH (or
// $CHROMIUM): accessibility, best practices and SEO must each score 100; every audit that fell
// short is named. The site is served as the browser test serves it; the report is kept.
// usage: node lighthouse.js SITE-DIRECTORY REPORT-DIRECTORY
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { indit } = require('../bongeszo/kiszolgalo');

const [oldal, hova] = process.argv.slice(2).map((ut) => path.resolve(ut));
const kategoriak = ['accessibility', 'best-practices', 'seo'];

(async () => {
  // Both are ES modules, which node 18 (Debian 12's) loads only by import().
  const lighthouse = (await import('lighthouse')).default;
  const chromeLauncher = await import('chrome-launcher');
  const kiszolgalo = await indit(oldal);
  // As the browser test starts it, without the services that would call hosts this machine cannot
  // reach; Chromium refuses to start as root without --no-sandbox.
  const kapcsolok = ['--headless=new', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
    '--disable-dev-shm-usage'];
  if (process.getuid?.() === 0) kapcsolok.push('--no-sandbox');
  const chrome = await chromeLauncher.launch({ chromeFlags: kapcsolok,
    chromePath: process.env.CHROMIUM
      || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim() });
  let hibas = 0;
  try {
    // Lighthouse's default: a phone of 412x823 on a throttled network and processor.
    const eredmeny = await lighthouse(kiszolgalo.cim, { port: chrome.port, output: 'html',
      onlyCategories: kategoriak, logLevel: 'error' });
    fs.mkdirSync(hova, { recursive: true });
    fs.writeFileSync(path.join(hova, 'lighthouse.html'), eredmeny.report);
    const { lhr } = eredmeny;
    if (lhr.runtimeError) throw new Error(lhr.runtimeError.message);
    for (const nev of kategoriak) {
      const kategoria = lhr.categories[nev];
      console.log(`${kategoria.title}: ${Math.round(kategoria.score * 100)}`);
      if (kategoria.score === 1) continue;
      hibas++;
      for (const { id } of kategoria.auditRefs) {
        const audit = lhr.audits[id];
        if (audit.score !== null && audit.score < 1) console.log(`  ${id}: ${audit.title}`);
      }
    }
    console.log(`as ${lhr.configSettings.formFactor}, ${lhr.configSettings.screenEmulation.width}x`
      + `${lhr.configSettings.screenEmulation.height}, Chromium ${lhr.environment.hostUserAgent}`);
  } finally {
    await chrome.kill();
    await kiszolgalo.bezar();
  }
  if (hibas) {
    console.log(`${hibas} of the categories below 100`);
    process.exit(1);
  }
})().catch((hiba) => {
  console.error(hiba);
  process.exit(1);
});
