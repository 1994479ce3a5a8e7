'use strict';
// The yardstick of bench/web.js, which puts it into the web page in place of the page's own
// scripts: the dialogue written by hand in JavaScript, with no program behind it, showing each
// answer as the page shows a run of the program, typed or tapped, and adding up the hand with the
// page's own kez.js, so that the two differ by the program alone.
/* global pakli, lapertek_kez */
(() => {
  const konzol = document.getElementById('konzol');
  const urlap = document.getElementById('kerdes');
  const mezo = document.getElementById('lap');
  const valasz = document.getElementById('valasz');
  // The program's table, which bench/web.js writes into pakli.js.
  const { kartyak, ertekek } = pakli;
  const cim = '21-ezesben melyik mit er?\n\n';
  const felszolitas = 'Melyik lapra vagy kivancsi? :';

  function resz(osztaly, tartalom) {
    const span = document.createElement('span');
    span.className = osztaly;
    span.textContent = tartalom;
    return span;
  }
  function var_ra() {
    const hely = document.createElement('pre');
    hely.className = 'futas var';
    hely.append(resz('ki fej', cim), resz('ki', felszolitas));
    konzol.append(hely);
    return hely;
  }
  let varakozo = var_ra();
  // Ready at once, as the page is once its program is: the page's HTML holds the way to ask
  // disabled, and a line that says that it loads.
  document.documentElement.classList.add('fut');
  for (const e of document.querySelectorAll('#lap, #kerdes button, #kartyak button')) {
    e.disabled = false;
  }
  document.getElementById('allapot').hidden = true;
  konzol.removeAttribute('aria-busy');
  performance.mark('lapertek-felszolitas');
  performance.mark('lapertek-kesz');

  function kerdez(bemenet) {
    const kartya = bemenet.replace(/^[ \t\n\v\f\r]+/, '')[0];
    const i = kartya === undefined ? -1 : kartyak.indexOf(kartya);
    let ki = 'Nincs ilyen lap!\n';
    if (kartya === undefined) ki = '\n';
    else if (i >= 0) ki = `A lap erteke: ${ertekek[i]}\n`;
    konzol.querySelector('.uj')?.classList.remove('uj');
    varakozo.replaceChildren(resz('ki fej', cim), resz('ki', felszolitas),
      resz('visszhang', bemenet), resz('ki', ki));
    varakozo.dataset.statusz = kartya === undefined ? '1' : '0';
    varakozo.className = 'futas uj';
    // The hand, as the page adds it up, from the answer: the page's own kez.js.
    const bajtok = Array.from(new TextEncoder().encode(bemenet));
    lapertek_kez.kerdes(bajtok);
    valasz.textContent = lapertek_kez.valaszol(bajtok, ki);
    varakozo = var_ra();
    konzol.scrollTop = konzol.scrollHeight;
    performance.mark('lapertek-valasz');
  }
  urlap.addEventListener('submit', (esemeny) => {
    esemeny.preventDefault();
    performance.mark('lapertek-kerdes');
    const bemenet = `${mezo.value}\n`;
    mezo.value = '';
    kerdez(bemenet);
  });
  for (const gomb of document.querySelectorAll('#kartyak button')) {
    gomb.addEventListener('click', () => {
      performance.mark('lapertek-kerdes');
      kerdez(`${gomb.value}\n`);
    });
  }
  if (matchMedia('(pointer: fine)').matches) mezo.focus();
})();
