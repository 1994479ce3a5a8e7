'use strict';
// The page as an app of a home screen: Chromium finds it installable, and the manifest and the
// page name the icons, the colours and the description that Android and iOS take.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { chromium } = require('playwright-core');
const k_ = require('./kozos');

// The width and height that a PNG file's header gives.
function png_merete(fajl) {
  const bajtok = fs.readFileSync(path.join(k_.oldal, fajl));
  assert.equal(bajtok.subarray(1, 4).toString(), 'PNG', `${fajl} is a PNG`);
  return `${bajtok.readUInt32BE(16)}x${bajtok.readUInt32BE(20)}`;
}

test('the manifest makes the page installable', async () => {
  // A browser's own profile: one of incognito's kind installs nothing.
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'profil-'));
  const k = k_.figyel(await chromium.launchPersistentContext(profil, {
    executablePath: k_.futtathato, args: k_.kapcsolok }));
  const lap = await k.newPage();
  await lap.goto(k_.kiszolgalo.cim);
  await lap.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await k.newCDPSession(lap);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((h) => h.errorId), []);
  const { errors } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  await k.close();
  fs.rmSync(profil, { recursive: true });
});

test("the home screens' icons, colours and description", async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(k_.oldal, 'manifest.webmanifest')));
  assert.equal(manifest.id, './');
  const ikonok = manifest.icons.filter((i) => i.type === 'image/png')
    .map((i) => `${i.purpose} ${i.sizes} ${png_merete(i.src)}`);
  assert.deepEqual(ikonok.sort(), ['any 192x192 192x192', 'any 512x512 512x512',
    'maskable 512x512 512x512']);
  const k = await k_.kornyezet();
  const lap = await k_.megnyit(k);
  const apple = await lap.locator('link[rel="apple-touch-icon"]').getAttribute('href');
  assert.equal(png_merete(apple), '180x180');
  const szinek = await lap.locator('meta[name="theme-color"]').evaluateAll((es) =>
    es.map((e) => e.media));
  assert.deepEqual(szinek, ['(prefers-color-scheme: light)', '(prefers-color-scheme: dark)']);
  assert.ok((await lap.locator('meta[name="description"]').getAttribute('content')).length > 50);
  // A mask keeps the circle of 80% of the icon: outside it, the plate's colour alone.
  const sarkok = await lap.evaluate(() => new Promise((kesz) => {
    const kep = new Image();
    kep.onload = () => {
      const vaszon = document.createElement('canvas');
      vaszon.width = 512;
      vaszon.height = 512;
      const rajz = vaszon.getContext('2d');
      rajz.drawImage(kep, 0, 0);
      const kulso = [[0, 0], [511, 511], [256, 40], [60, 256]];
      kesz(kulso.map(([x, y]) => rajz.getImageData(x, y, 1, 1).data.join()));
    };
    kep.src = 'ikon-maszkolhato-512.png';
  }));
  assert.equal(new Set(sarkok).size, 1, `the maskable icon is one colour at its edge: ${sarkok}`);
  assert.match(sarkok[0], /,255$/, 'and opaque');
  await k.close();
});
