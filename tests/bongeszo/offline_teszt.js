'use strict';
// The page and its help once loaded, offline, from the worker; and the page served by python's
// http.server, as BUILDING.md says.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { indit } = require('./kiszolgalo');
const { python_indit } = require('./python');
const k_ = require('./kozos');

test('once loaded, the page answers offline from its worker, and not without it', async () => {
  const kulon = await indit(k_.oldal);
  // Without its worker, a page whose server is gone and whose browser is offline is gone too.
  const munkas_nelkul = await k_.kornyezet({ serviceWorkers: 'block' });
  const elso = await k_.megnyit(munkas_nelkul, kulon.cim);
  const k = await k_.kornyezet();
  const lap = await k_.megnyit(k, kulon.cim);
  await lap.evaluate(() => navigator.serviceWorker.ready);
  await kulon.bezar();
  await munkas_nelkul.setOffline(true);
  await k.setOffline(true);
  await assert.rejects(elso.reload(), /ERR_INTERNET_DISCONNECTED|ERR_CONNECTION_REFUSED/);
  await lap.reload();
  await lap.locator('pre.futas.var').waitFor();
  await lap.keyboard.type('A');
  await lap.keyboard.press('Enter');
  assert.equal((await k_.utolso(lap, 1)).ki, k_.fej + k_.valasza('A'));
  await munkas_nelkul.close();
  await k.close();
});

test('the help, offline too, begins with the page, and axe finds no violation', async () => {
  const kulon = await indit(k_.oldal);
  // On the narrowest phone, where a long command would stick out.
  const k = await k_.kornyezet({ viewport: { width: 320, height: 568 }, isMobile: true,
    hasTouch: true });
  const lap = await k_.megnyit(k, kulon.cim);
  await lap.evaluate(() => navigator.serviceWorker.ready);
  await kulon.bezar();
  await k.setOffline(true);
  await lap.getByRole('link', { name: 'Súgó' }).tap();
  await lap.getByRole('heading', { name: 'A lapok' }).waitFor();
  const cimek = await lap.locator('main h2').allInnerTexts();
  assert.match(cimek[0], /oldal/i, `the page comes first: ${cimek}`);
  const elso = await lap.locator('main h2').first().evaluate((h) => {
    let szoveg = '';
    for (let e = h.nextElementSibling; e && e.tagName !== 'H2'; e = e.nextElementSibling) {
      szoveg += `${e.innerText}\n`;
    }
    return szoveg;
  });
  for (const mit of [/[Kk]oppints/, /Nincs ilyen lap!/, /internet nélkül/, /Android/, /iPhone/]) {
    assert.match(elso, mit, `the page's section tells ${mit}`);
  }
  const kilences = k_.valasza('9').match(/\d+/)[0];
  assert.match(await lap.locator('main').innerText(), new RegExp(`kilences\\s+${kilences}\\n`));
  // The session is shown as the console shows it, line by line, with the program's answer.
  assert.equal((await lap.locator('main pre').first().innerText()).replace(/\n?$/, '\n'),
    `${k_.fej.toString()}f\n${k_.valasza('f')}`);
  assert.equal(await k_.tul(lap), 0, '320 px: nothing of the help wider than the screen');
  await k_.kep(lap, 'sugo-320x568.png', { fullPage: true });
  await k_.axe(lap, 'the help');
  await lap.getByRole('link', { name: 'Vissza a kérdéshez' }).tap();
  await lap.locator('pre.futas.var').waitFor();
  assert.deepEqual(k.hibak, []);
  await k.close();
});

test("served by python's http.server, as BUILDING.md says, the page answers", async () => {
  const kulon = await python_indit(k_.oldal);
  try {
    const k = await k_.kornyezet();
    const lap = await k_.megnyit(k, kulon.cim);
    await lap.keyboard.type('t');
    await lap.keyboard.press('Enter');
    assert.equal((await k_.utolso(lap, 1)).ki, k_.fej + k_.valasza('t'));
    assert.deepEqual(k.hibak, []);
    await k.close();
  } finally {
    kulon.bezar();
  }
});
