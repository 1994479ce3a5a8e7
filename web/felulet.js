'use strict';
// The page around the program: a query, typed into the field or tapped on a card, is one run of
// the program, shown as a console shows it, and its answer is told to a screen reader as well.
/* global lapertek_futasok */
(() => {
  const konzol = document.getElementById('konzol');
  const valasz = document.getElementById('valasz');
  const urlap = document.getElementById('kerdes');
  const mezo = document.getElementById('lap');
  const kartyak = document.querySelectorAll('#kartyak button');
  const kodolo = new TextEncoder();
  // The white space that the program skips before a card, as the C locale has it.
  const ures = (bajtok) => bajtok.every((b) => b === 32 || (b >= 9 && b <= 13));

  // A page that cannot run the program asks nothing, and says why and what to do.
  function leall(uzenet) {
    konzol.textContent = uzenet;
    valasz.textContent = uzenet;
    for (const elem of [mezo, ...urlap.querySelectorAll('button'), ...kartyak]) {
      elem.disabled = true;
    }
  }
  if (!lapertek_futasok) {
    leall('Az oldalt webkiszolgálóról kell megnyitni: a böngésző file:// címről nem tölti be a '
      + 'programot.');
    return;
  }

  function resz(osztaly, tartalom) {
    const span = document.createElement('span');
    span.className = osztaly;
    span.textContent = tartalom;
    return span;
  }

  // What a run writes before it reads, the title and the prompt: the title apart, so that runs
  // other than the newest can be shown by their prompt, card and answer alone.
  function elotte(hely, s) {
    const hatar = s.lastIndexOf('\n') + 1;
    hely.append(resz('ki fej', s.slice(0, hatar)), resz('ki', s.slice(hatar)));
  }

  // The next run's place, with what the last run wrote before it read, until its own run comes;
  // the first is the page's, written at build time by the program.
  let varakozo = konzol.querySelector('pre.futas.var');
  function var_ra(szoveg) {
    varakozo = document.createElement('pre');
    varakozo.className = 'futas var';
    elotte(varakozo, szoveg);
    konzol.append(varakozo);
  }

  // A run as a console shows it: what the program wrote before it read, the input as typed, what
  // it wrote after, and what it told on standard error; a query with no card is told as well.
  function lezar(futas) {
    const hely = varakozo;
    const { elotte: fej, utana, hiba, bemenet } = futas.szovegek;
    konzol.querySelector('.uj')?.classList.remove('uj');
    hely.replaceChildren();
    elotte(hely, fej);
    hely.append(resz('visszhang', bemenet), resz('ki', utana));
    if (hiba !== '') hely.append(resz('hiba', hiba));
    let mondja = (utana + hiba).trim();
    if (ures(futas.bemenet)) {
      mondja = 'Nem adtál meg lapot: koppints egy lapra, vagy írd be a jelét.';
      hely.append(resz('megjegyzes', mondja));
    }
    hely.dataset.statusz = String(futas.statusz);
    hely.className = 'futas uj';
    valasz.textContent = mondja;
    var_ra(fej);
    konzol.scrollTop = konzol.scrollHeight;
    performance.mark('lapertek-valasz');
  }

  // Runs the program once on BEMENET, a string or bytes, and shows the run: at once where it can.
  function kerdez(bemenet) {
    const bajtok = Array.from(
      typeof bemenet === 'string' ? kodolo.encode(bemenet) : Uint8Array.from(bemenet),
    );
    return new Promise((kesz) => {
      lapertek_futasok.kerdez(bajtok, (futas) => {
        lezar(futas);
        kesz({ ki: futas.ki, hiba: futas.hiba, statusz: futas.statusz });
      });
    });
  }
  window.kerdez = kerdez;

  const mezobol = () => Array.from(kodolo.encode(`${mezo.value}\n`));
  urlap.addEventListener('submit', (esemeny) => {
    esemeny.preventDefault();
    performance.mark('lapertek-kerdes');
    const bajtok = mezobol();
    mezo.value = '';
    kerdez(bajtok);
  });
  // The run of what the field holds is made while the player types.
  mezo.addEventListener('input', () => lapertek_futasok.elore_fut(mezobol()));
  for (const kartya of kartyak) {
    const bajtok = Array.from(kodolo.encode(`${kartya.value}\n`));
    kartya.addEventListener('pointerdown', () => lapertek_futasok.elore_fut(bajtok));
    kartya.addEventListener('click', () => {
      performance.mark('lapertek-kerdes');
      kerdez(bajtok);
    });
  }

  // The prompt stands, and a query waits for the program where it comes before it is ready.
  performance.mark('lapertek-felszolitas');
  lapertek_futasok.kesz_van.then(
    () => performance.mark('lapertek-kesz'),
    (hiba) => leall(`Nem sikerült elindítani a programot: ${hiba}. Töltsd újra az oldalt; ha `
      + 'ez sem segít, nyisd meg egy frissebb böngészőben, vagy használd a konzolos programot.'),
  );
  // A keyboard's player types at once; a phone's keeps its keyboard down for the cards.
  if (matchMedia('(pointer: fine)').matches) mezo.focus();
})();
