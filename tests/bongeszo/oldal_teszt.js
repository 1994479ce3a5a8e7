'use strict';
// The web page in Chromium, as a person with a phone or a keyboard uses it: every golden case that
// the web build can show, typed, tapped or given to the page's own query function, with what the
// page shows compared byte for byte with the golden output; the layout on phones, every state of
// the page, the home screen, offline use, a new release, and the requests. Each concern is a file.
// usage: node oldal_teszt.js SITE-DIRECTORY CASES-FILE SCREENSHOT-DIRECTORY NEXT-RELEASE-SITE
// CASES-FILE is what esetek.sh prints; NEXT-RELEASE-SITE is a site of a later release, whose king
// counts otherwise. Chromium is the one on the PATH, or $CHROMIUM.
const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const k_ = require('./kozos');

// Each file within a time limit, past which its tests fail and the next file runs.
const korlat = Number(process.env.LAPERTEK_BONGESZO_KORLAT || 240) * 1000;
for (const fajl of ['valaszok', 'kez', 'elrendezes', 'allapotok', 'hibak', 'gazda', 'telepites',
  'offline', 'frissites']) {
  describe(`${fajl}_teszt.js`, { timeout: korlat }, () => require(`./${fajl}_teszt`));
}

test('no request leaves the origin', () => {
  assert.ok(k_.keresek.length > 0);
  const idegen = k_.keresek.filter((cim) => !/^(http:\/\/127\.0\.0\.1:\d+\/|file:\/\/)/.test(cim));
  assert.deepEqual(idegen, []);
});
