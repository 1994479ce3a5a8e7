'use strict';
// The web page in Chromium, as a person with a phone or a keyboard uses it: every golden case that
// the web build can show, typed, tapped or given to the page's own query function, with what the
// page shows compared byte for byte with the golden output; the layout on phones, every state of
// the page, the home screen, offline use, a new release, and the requests. Each concern is a file.
// usage: node oldal_teszt.js SITE-DIRECTORY CASES-FILE SCREENSHOT-DIRECTORY NEXT-RELEASE-SITE
// CASES-FILE is what esetek.sh prints; NEXT-RELEASE-SITE is a site of a later release, whose king
// counts otherwise. Chromium is the one on the PATH, or $CHROMIUM.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const k_ = require('./kozos');

require('./valaszok_teszt');
require('./kez_teszt');
require('./elrendezes_teszt');
require('./allapotok_teszt');
require('./hibak_teszt');
require('./gazda_teszt');
require('./telepites_teszt');
require('./offline_teszt');
require('./frissites_teszt');

test('no request leaves the origin', () => {
  assert.ok(k_.keresek.length > 0);
  const idegen = k_.keresek.filter((cim) => !/^(http:\/\/127\.0\.0\.1:\d+\/|file:\/\/)/.test(cim));
  assert.deepEqual(idegen, []);
});
