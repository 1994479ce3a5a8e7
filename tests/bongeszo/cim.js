'use strict';
// The page where it is served, at an address: Chromium opens it, taps each card, and every answer
// must be the golden one. Needs the browser test's packages (npm ci in tests/bongeszo).
// usage: node tests/bongeszo/cim.js ADDRESS CASES-FILE, the file that esetek.sh prints
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const [cim, esetfajl] = process.argv.slice(2);
const fej = '21-ezesben melyik mit er?\n\nMelyik lapra vagy kivancsi? :';
// Each card's golden output, from the cases of one card and a line end.
const valaszok = new Map();
for (const sor of fs.readFileSync(esetfajl, 'utf8').trim().split('\n')) {
  const [, be, ki, statusz] = sor.split(' ');
  const bemenet = Buffer.from(be.slice(0, -1), 'hex').toString();
  if (statusz === '0' && /^.\n$/.test(bemenet)) {
    valaszok.set(bemenet[0], Buffer.from(ki.slice(0, -1), 'hex').toString());
  }
}

(async () => {
  const futtathato = process.env.CHROMIUM
    || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const bongeszo = await chromium.launch({ executablePath: futtathato,
    args: ['--no-first-run', '--disable-dev-shm-usage'] });
  const lap = await bongeszo.newPage();
  lap.setDefaultTimeout(30000);
  await lap.goto(cim);
  await lap.locator('pre.futas.var').waitFor();
  const gombok = lap.locator('#kartyak button');
  const db = await gombok.count();
  let hibak = 0;
  for (let i = 0; i < db; i++) {
    const jel = await gombok.nth(i).getAttribute('value');
    await gombok.nth(i).click();
    await lap.waitForFunction((n) => document.querySelectorAll('pre.futas:not(.var)').length === n,
      i + 1);
    const ki = await lap.evaluate(() => {
      const futasok = document.querySelectorAll('pre.futas:not(.var)');
      return Array.from(futasok[futasok.length - 1].querySelectorAll('.ki'), (e) => e.textContent)
        .join('');
    });
    const vart = valaszok.get(jel);
    if (vart === undefined || ki !== vart || !vart.startsWith(fej)) {
      console.log(`${cim}: card ${jel} answered ${JSON.stringify(ki)}, not ${JSON.stringify(vart)}`);
      hibak++;
    } else {
      console.log(`${cim}: card ${jel} answered as the golden case: ${ki.slice(fej.length).trim()}`);
    }
  }
  await bongeszo.close();
  if (db === 0) {
    console.log(`${cim}: no card to tap`);
    hibak++;
  }
  process.exit(hibak ? 1 : 0);
})().catch((hiba) => {
  console.error(hiba);
  process.exit(1);
});
