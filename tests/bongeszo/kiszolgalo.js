'use strict';
// A static file server on 127.0.0.1, as any static host serves the site: each file with its media
// type and an ETag of its contents, 304 to a conditional request for the same contents, gzip
// where the browser takes it. It counts the bytes of the bodies that it sends. It can also serve
// a file wrong, as a broken deployment does: ront(PATH, FAULT) until javit().
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const tipusok = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// The faults of a deployment, each of a file's bytes: a status in their place, the first half of
// them, one byte changed, or another directory's file of the same name; or of its answer: { vag: N }
// its first N bytes, { tipus: TYPE } another media type, { kesleltet: MS } a delay.
const hibak = {
  404: () => null,
  500: () => null,
  csonka: (test) => test.subarray(0, Math.floor(test.length / 2)),
  bajt: (test) => {
    const masik = Buffer.from(test);
    masik[masik.length >> 1] ^= 1;
    return masik;
  },
};

// Serves directory GYOKER, with the headers FEJLECEK besides its own; resolves to { cim, kuldott,
// keresek, ront, javit, bezar }. A fault is one of hibak's, a directory to take the file from, or
// an object of those above. ront(PATH) takes a file by its name without the hash that the build
// names it by (/oldal.js for /oldal.<hash>.js), so that a fault holds for any release.
// Every server still open, which the test's end closes, however its tests ended.
const nyitottak = new Set();
function mind_bezar() {
  return Promise.all([...nyitottak].map((allapot) => allapot.bezar()));
}

function indit(gyoker, fejlecek = {}) {
  const rontott = new Map();
  const allapot = { kuldott: 0, keresek: [],
    ront: (ut, hiba) => rontott.set(ut, hiba),
    javit: () => rontott.clear() };
  const tomoritett = new Map();
  const kiszolgalo = http.createServer(async (keres, valasz) => {
    const ut = decodeURIComponent(new URL(keres.url, 'http://127.0.0.1').pathname);
    allapot.keresek.push(ut);
    const hiba = rontott.get(ut.replace(/\.[0-9a-f]{10}(\.\w+)$/, '$1'));
    if (hiba?.kesleltet) await new Promise((kesz) => setTimeout(kesz, hiba.kesleltet));
    if (hiba === 404 || hiba === 500) {
      valasz.writeHead(hiba, { 'Content-Type': 'text/plain; charset=utf-8' }).end('hiba\n');
      return;
    }
    const hol = typeof hiba === 'string' && !hibak[hiba] ? hiba : gyoker;
    let fajl = path.join(hol, path.normalize(ut));
    if (fs.statSync(fajl, { throwIfNoEntry: false })?.isDirectory()) {
      fajl = path.join(fajl, 'index.html');
    }
    if (!fajl.startsWith(hol) || !fs.statSync(fajl, { throwIfNoEntry: false })?.isFile()) {
      valasz.writeHead(404).end();
      return;
    }
    let test = fs.readFileSync(fajl);
    if (hibak[hiba]) test = hibak[hiba](test);
    if (hiba?.vag !== undefined) test = test.subarray(0, hiba.vag);
    const fejlec = {
      'Content-Type': hiba?.tipus || tipusok[path.extname(fajl)] || 'application/octet-stream',
      ETag: `"${crypto.createHash('sha256').update(test).digest('hex')}"`,
      ...fejlecek,
    };
    if (keres.headers['if-none-match'] === fejlec.ETag) {
      valasz.writeHead(304, fejlec).end();
      return;
    }
    if (/\bgzip\b/.test(keres.headers['accept-encoding'] || '')) {
      // Compressed once, as a host keeps its files compressed ahead.
      if (!tomoritett.has(fejlec.ETag)) {
        tomoritett.set(fejlec.ETag, zlib.gzipSync(test, { level: 9 }));
      }
      test = tomoritett.get(fejlec.ETag);
      fejlec['Content-Encoding'] = 'gzip';
    }
    allapot.kuldott += test.length;
    valasz.writeHead(200, fejlec).end(test);
  });
  return new Promise((kesz) => {
    kiszolgalo.listen(0, '127.0.0.1', () => {
      allapot.cim = `http://127.0.0.1:${kiszolgalo.address().port}/`;
      allapot.bezar = () =>
        new Promise((vege) => {
          nyitottak.delete(allapot);
          kiszolgalo.closeAllConnections();
          kiszolgalo.close(vege);
        });
      nyitottak.add(allapot);
      kesz(allapot);
    });
  });
}

module.exports = { indit, mind_bezar };
