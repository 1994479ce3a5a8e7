'use strict';
// Writes the site from its parts: each script, stylesheet and the program named by its content
// (oldal.<hash>.js), so that no browser, with or without the worker, pairs a page with another
// release's file; the pages and the worker with the names and the SHA-256 of those files, as the
// integrity attribute takes it, so that neither the page nor the worker runs or keeps bytes that
// are not this release's. A page takes a file's name in place of @NEV:FILE@, its hash in place
// of @SRI:FILE@, the hash of its own inline style in place of @STILUS_LENYOMAT@, and its version
// in place of @LAPERTEK_VERZIO@; the worker takes, in place of __LAPERTEK_FAJLOK__, the list of
// the site's files with their hashes and media types, and in place of __LAPERTEK_KIADAS__ the
// release and a hash of that list, which name its cache, so that two builds of one version never
// share one.
// usage: node lenyomatok.js PARTS SITE VERSION FILE...
// PARTS holds every FILE, the page index.html and the worker sw.js as templates; SITE is written
// anew. A FILE that starts with + is one without which the page cannot start; one that starts
// with - the worker does not keep. The page, index.html, is also the site's folder, ./.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [reszek, hely, verzio, ...nevek] = process.argv.slice(2);
const olvas = (nev) => fs.readFileSync(path.join(reszek, nev));
const sri = (bajtok) => `sha256-${crypto.createHash('sha256').update(bajtok).digest('base64')}`;
const hex = (...bajtok) => {
  const kivonat = crypto.createHash('sha256');
  for (const b of bajtok) kivonat.update(b);
  return kivonat.digest('hex').slice(0, 10);
};
// The media type that each kind of file must be served with, as the worker checks it; null where
// the page takes the file whatever its type (it compiles the program from its bytes).
const tipusok = { '.html': ['text/html'], '.css': ['text/css'],
  '.js': ['text/javascript', 'application/javascript', 'application/x-javascript'],
  '.wasm': null, '.webmanifest': null, '.svg': ['image/svg+xml'], '.png': ['image/png'] };

// The site's name of each part: the program's two files share one hash, of both, so that its
// JavaScript finds its WebAssembly beside it under node too.
const program = hex(olvas('lapertek.js'), olvas('lapertek.wasm'));
const nev_szerint = new Map();
for (const nev of nevek.map((n) => n.replace(/^[+-]/, ''))) {
  const { name, ext } = path.parse(nev);
  let uj = nev;
  if (name === 'lapertek' && ['.js', '.wasm'].includes(ext)) uj = `${name}.${program}${ext}`;
  else if (['.js', '.css'].includes(ext)) uj = `${name}.${hex(olvas(nev))}${ext}`;
  nev_szerint.set(nev, uj);
}

fs.rmSync(hely, { recursive: true, force: true });
fs.mkdirSync(hely, { recursive: true });
// A page: the names and hashes of the files that it takes, and of its own inline style.
function oldal(nev) {
  const szoveg = olvas(nev).toString('utf8')
    .replace(/@NEV:([\w.-]+)@/g, (_, n) => nev_szerint.get(n))
    .replace(/@SRI:([\w.-]+)@/g, (_, n) => sri(olvas(n)))
    .replace('@LAPERTEK_VERZIO@', verzio);
  const stilus = szoveg.match(/<style>([^<]*)<\/style>/);
  return szoveg.replace('@STILUS_LENYOMAT@', stilus ? `'${sri(stilus[1])}'` : '');
}
for (const [nev, uj] of nev_szerint) {
  if (nev.endsWith('.html')) fs.writeFileSync(path.join(hely, uj), oldal(nev));
  else fs.copyFileSync(path.join(reszek, nev), path.join(hely, uj));
}

const fajlok = nevek.filter((nev) => !nev.startsWith('-')).map((nev) => {
  const ut = nev_szerint.get(nev.replace(/^\+/, ''));
  return { utak: ut === 'index.html' ? ['./', ut] : [ut],
    lenyomat: sri(fs.readFileSync(path.join(hely, ut))),
    tipus: tipusok[path.extname(ut)], kell: nev.startsWith('+') };
});
const lista = `[\n${fajlok.map((fajl) => `  ${JSON.stringify(fajl)},\n`).join('')}]`;
const kiadas = `${verzio} ${crypto.createHash('sha256').update(lista).digest('hex').slice(0, 12)}`;
const munkas = olvas('sw.js').toString('utf8');
for (const jel of ['__LAPERTEK_FAJLOK__', '__LAPERTEK_KIADAS__']) {
  if (!munkas.includes(jel)) throw new Error(`sw.js: no ${jel}`);
}
fs.writeFileSync(path.join(hely, 'sw.js'), munkas.replace('__LAPERTEK_FAJLOK__', lista)
  .replace('__LAPERTEK_KIADAS__', JSON.stringify(kiadas)));
