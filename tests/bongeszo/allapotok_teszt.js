'use strict';
// A page that cannot run the program says so and asks nothing: without its WebAssembly, with one
// that does not compile, without JavaScript, and opened as a file.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { indit } = require('./kiszolgalo');
const k_ = require('./kozos');

// Whether the field, its button and every card are disabled.
const tiltva = (lap) => lap.locator('#lap, #kerdes button, #kartyak button').evaluateAll((es) =>
  es.length === 10 && es.every((e) => e.disabled));

for (const [mi, ront] of [
  ['missing', (wasm) => fs.rmSync(wasm)],
  ['not WebAssembly', (wasm) => fs.writeFileSync(wasm, 'nem WebAssembly')],
]) {
  test(`a program ${mi} is told on the page, and the field and the cards are disabled`,
    async () => {
      const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'romlott-'));
      fs.cpSync(k_.oldal, mappa, { recursive: true });
      ront(path.join(mappa, 'lapertek.wasm'));
      const kulon = await indit(mappa);
      const k = await k_.kornyezet({ serviceWorkers: 'block' });
      const lap = await k.newPage();
      await lap.goto(kulon.cim);
      await lap.waitForFunction(() => document.getElementById('konzol').textContent
        .startsWith('Nem sikerült elindítani a programot: '));
      assert.match(await lap.locator('#konzol').textContent(), /Töltsd újra az oldalt/);
      assert.match(await lap.locator('#valasz').textContent(), /^Nem sikerült elindítani/);
      assert.ok(await tiltva(lap), 'nothing to ask');
      await k.close();
      await kulon.bezar();
      fs.rmSync(mappa, { recursive: true });
    });
}

test('without JavaScript, the form and the cards are hidden and the page says why', async () => {
  const k = await k_.kornyezet({ javaScriptEnabled: false });
  const lap = await k.newPage();
  await lap.goto(k_.kiszolgalo.cim);
  await lap.waitForLoadState('load');
  for (const valaszto of ['#kerdes', '#kartyak', '#konzol']) {
    assert.equal(await lap.locator(valaszto).isVisible(), false, `${valaszto} is hidden`);
  }
  assert.match(await lap.locator('main').innerText(), /JavaScript nélkül nem működik/);
  await k.close();
});

test('opened as a file, the page says that it needs a web server, and asks nothing', async () => {
  const k = await k_.kornyezet();
  const lap = await k.newPage();
  await lap.goto(`file://${path.join(k_.oldal, 'index.html')}`);
  await lap.waitForFunction(
    () => document.getElementById('konzol').textContent.includes('file://'));
  assert.ok(await tiltva(lap));
  await k.close();
});
