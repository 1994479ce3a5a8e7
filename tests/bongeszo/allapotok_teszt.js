'use strict';
// A page that cannot run the program says so, in time, and asks nothing: in a browser without
// WebAssembly, where no instance can be made, without JavaScript, and opened as a file; and a
// page whose program is slow to come says that it loads, and answers what was asked meanwhile.
const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const { indit } = require('./kiszolgalo');
const k_ = require('./kozos');

// Whether the field, its button and every card are disabled.
const tiltva = (lap) => lap.locator('#lap, #kerdes button, #kartyak button').evaluateAll((es) =>
  es.length === 10 && es.every((e) => e.disabled));

// The page at CIM in a context without a worker, once it has told, within 8 s, that it cannot
// start: what it says in its console and to a screen reader.
async function leallt(k, cim = k_.kiszolgalo.cim) {
  const lap = await k.newPage();
  const kezdet = Date.now();
  await lap.goto(cim);
  await lap.locator('#konzol .uzenet').waitFor({ timeout: 8000 });
  assert.ok(Date.now() - kezdet < 8000);
  assert.ok(await tiltva(lap), 'nothing to ask');
  return { lap, konzol: await lap.locator('#konzol').innerText(),
    valasz: await lap.locator('#valasz').textContent() };
}
module.exports = { leallt, tiltva };

test('a browser without WebAssembly is told to use a newer one, with the engine\'s words',
  async () => {
    const k = await k_.kornyezet({ serviceWorkers: 'block' });
    await k.addInitScript(() => delete globalThis.WebAssembly);
    const { konzol, valasz } = await leallt(k);
    assert.match(konzol, /nem támogatja a WebAssemblyt.*újabb böngésző.*\(Hiba: nincs WebAssembly\)/s);
    assert.equal(valasz, konzol.split('\n')[0], 'the same, to a screen reader');
    assert.doesNotMatch(konzol, /Újratöltés/, 'a reload cannot help it');
    await k.close();
  });

test('an instance that cannot be made is told; one that fails under a query is made again',
  async () => {
    // Each instance made after the first FAILS fails, as one of another build would.
    const k = await k_.kornyezet({ serviceWorkers: 'block' });
    await k.addInitScript(() => {
      const eredeti = WebAssembly.instantiate;
      let darab = 0;
      WebAssembly.instantiate = function (...argumentumok) {
        darab++;
        const hibas = (window.lapertek_hibas ?? [1]).includes(darab);
        return hibas ? Promise.reject(new WebAssembly.LinkError('próba')) : eredeti
          .apply(this, argumentumok);
      };
    });
    const { konzol } = await leallt(k);
    assert.match(konzol, /A program nem indult el.*\(Hiba: LinkError: próba\).*Újratöltés a kiszolgálóról/s);

    // The instance made ahead fails, and so does the first made for the query that then waits:
    // the query takes one more.
    await k.addInitScript(() => {
      window.lapertek_hibas = [3, 4];
    });
    const lap = await k_.megnyit(k);
    for (const [i, jel] of ['k', 'A', '7'].entries()) {
      await lap.locator(`#kartyak button[value="${jel}"]`).click();
      assert.equal((await k_.utolso(lap, i + 1)).ki, k_.fej + k_.valasza(jel));
    }
    await k.close();
  });

test('a program slow to come: the page says that it loads, and answers the taps meanwhile',
  async () => {
    const kulon = await indit(k_.oldal);
    kulon.ront('/lapertek.wasm', { kesleltet: 9000 });
    const k = await k_.kornyezet({ serviceWorkers: 'block' });
    const lap = await k_.megnyit(k, kulon.cim);
    assert.equal(await lap.locator('#konzol').getAttribute('aria-busy'), 'true');
    assert.match(await lap.locator('#allapot').innerText(), /betöltődik/);
    for (const jel of ['k', 'A']) await lap.locator(`#kartyak button[value="${jel}"]`).click();
    await lap.waitForFunction(() => /lassú a kapcsolat/.test(document.getElementById('allapot')
      .textContent), null, { timeout: 8500 });
    assert.equal((await k_.utolso(lap, 2)).ki, k_.fej + k_.valasza('A'));
    const futasok = await lap.locator('pre.futas:not(.var) .visszhang').allTextContents();
    assert.deepEqual(futasok, ['k\n', 'A\n'], 'in the order tapped');
    assert.equal(await lap.locator('#allapot').isVisible(), false);
    assert.equal(await lap.locator('#konzol').getAttribute('aria-busy'), null);
    await k.close();
    await kulon.bezar();
  });

test('without JavaScript, the form and the cards are hidden and the page says why', async () => {
  const k = await k_.kornyezet({ javaScriptEnabled: false });
  const lap = await k.newPage();
  await lap.goto(k_.kiszolgalo.cim);
  await lap.waitForLoadState('load');
  for (const valaszto of ['#kerdes', '#kartyak', '#konzol', '#allapot']) {
    assert.equal(await lap.locator(valaszto).isVisible(), false, `${valaszto} is hidden`);
  }
  assert.match(await lap.locator('main').innerText(), /JavaScript nélkül nem működik/);
  await k.close();
});

// A browser checks no file's hash from a file: neither the scripts nor the stylesheet apply, and
// the page's HTML alone says why.
test('opened as a file, where no script runs, the page says so by itself, and asks nothing',
  async () => {
    const k = await k_.kornyezet();
    const lap = await k.newPage();
    await lap.goto(`file://${path.join(k_.oldal, 'index.html')}`);
    await lap.locator('.nem-indult').waitFor({ state: 'visible', timeout: 8000 });
    assert.match(await lap.locator('.nem-indult').innerText(), /file:\/\//);
    assert.ok(await tiltva(lap));
    await k.close();
  });
