'use strict';
// A static file server on 127.0.0.1, as any static host serves the site: each file with its media
// type and an ETag of its contents, 304 to a conditional request for the same contents, gzip
// where the browser takes it. It counts the bytes of the bodies that it sends.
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

// Serves directory GYOKER; resolves to { cim, kuldott, keresek, bezar }.
function indit(gyoker) {
  const allapot = { kuldott: 0, keresek: [] };
  const tomoritett = new Map();
  const kiszolgalo = http.createServer((keres, valasz) => {
    const ut = decodeURIComponent(new URL(keres.url, 'http://127.0.0.1').pathname);
    allapot.keresek.push(ut);
    let fajl = path.join(gyoker, path.normalize(ut));
    if (fs.statSync(fajl, { throwIfNoEntry: false })?.isDirectory()) {
      fajl = path.join(fajl, 'index.html');
    }
    if (!fajl.startsWith(gyoker) || !fs.statSync(fajl, { throwIfNoEntry: false })?.isFile()) {
      valasz.writeHead(404).end();
      return;
    }
    let test = fs.readFileSync(fajl);
    const fejlec = {
      'Content-Type': tipusok[path.extname(fajl)] || 'application/octet-stream',
      ETag: `"${crypto.createHash('sha256').update(test).digest('hex')}"`,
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
          kiszolgalo.closeAllConnections();
          kiszolgalo.close(vege);
        });
      kesz(allapot);
    });
  });
}

module.exports = { indit };
