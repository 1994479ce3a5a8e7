'use strict';
// Writes the page and its worker with the SHA-256 of each file of the site, as the integrity
// attribute takes it, so that neither the page nor the worker runs or keeps bytes that are not
// this release's. The page takes the hashes of its scripts, its stylesheet and its program in
// place of @SRI:FILE@, and its version in place of @LAPERTEK_VERZIO@; the worker takes, in place of __LAPERTEK_FAJLOK__, the list of the site's
// files with their hashes, and in place of __LAPERTEK_KIADAS__ the release and a hash of that list,
// which name its cache, so that two builds of one version never share one.
// usage: node lenyomatok.js SITE VERSION PAGE-TEMPLATE WORKER-TEMPLATE FILE...
// Each FILE is a path under SITE; one that starts with + is one without which the page cannot
// start. The page, index.html, is also the site's folder, ./.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [hely, verzio, oldal_minta, munkas_minta, ...nevek] = process.argv.slice(2);
const lenyomat = (ut) =>
  `sha256-${crypto.createHash('sha256').update(fs.readFileSync(path.join(hely, ut))).digest('base64')}`;

const oldal = fs.readFileSync(oldal_minta, 'utf8').replace(/@SRI:([\w.-]+)@/g, (_, ut) =>
  lenyomat(ut)).replace('@LAPERTEK_VERZIO@', verzio);
fs.writeFileSync(path.join(hely, 'index.html'), oldal);

const fajlok = nevek.map((nev) => {
  const ut = nev.replace(/^\+/, '');
  return { utak: ut === 'index.html' ? ['./', ut] : [ut], lenyomat: lenyomat(ut),
    kell: nev.startsWith('+') };
});
const lista = `[\n${fajlok.map((fajl) => `  ${JSON.stringify(fajl)},\n`).join('')}]`;
const kiadas = `${verzio} ${crypto.createHash('sha256').update(lista).digest('hex').slice(0, 12)}`;
const munkas = fs.readFileSync(munkas_minta, 'utf8');
for (const jel of ['__LAPERTEK_FAJLOK__', '__LAPERTEK_KIADAS__']) {
  if (!munkas.includes(jel)) throw new Error(`${munkas_minta}: no ${jel}`);
}
fs.writeFileSync(path.join(hely, 'sw.js'), munkas.replace('__LAPERTEK_FAJLOK__', lista)
  .replace('__LAPERTEK_KIADAS__', JSON.stringify(kiadas)));
