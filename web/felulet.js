'use strict';
// The page around the program: a query, typed into the field or tapped on a card, is one run of
// the program, shown as a console shows it, and its answer is told to a screen reader as well.
/* global lapertek_futasok, lapertek_kez, lapertek_orszem */
(() => {
  // The page's script runs: the note that says otherwise, by the stylesheet alone, stays hidden.
  document.documentElement.classList.add('fut');
  const { elem } = lapertek_orszem;
  const konzol = elem('konzol');
  const valasz = elem('valasz');
  const allapot = elem('allapot');
  const urlap = elem('kerdes');
  const mezo = elem('lap');
  const kartyak = elem('kartyak').querySelectorAll('button');
  const kerdezok = [mezo, ...urlap.querySelectorAll('button'), ...kartyak];
  const kodolo = new TextEncoder();
  // The white space that the program skips before a card, as the C locale has it.
  const ures = (bajtok) => bajtok.every((b) => b === 32 || (b >= 9 && b <= 13));
  // The runs that the console keeps, and how much of a query's input it shows: the program is
  // given the whole.
  const megtart = 50;
  const visszhang_hossza = 200;

  // A page that cannot run the program asks nothing, and says why and what to do, and the
  // engine's own words after; where a reload from the server can help, it offers one.
  let leallt = false;
  function leall(uzenet, ok, javithato) {
    leallt = true;
    const teljes = ok ? `${uzenet} (Hiba: ${ok})` : uzenet;
    lapertek_orszem.kiir(teljes, javithato);
    lapertek_kez.elvet();
    konzol.removeAttribute('aria-busy');
    allapot.hidden = true;
    valasz.textContent = teljes;
    for (const elem of kerdezok) elem.disabled = true;
  }
  // Stops on a failure to start, as the runs' error says it.
  const elakadt = (ok) => leall(ok.mondat || 'A program nem indult el.', ok.message,
    ok.javithato !== false);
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
  let futasok = 0;
  function var_ra(szoveg) {
    varakozo = document.createElement('pre');
    varakozo.className = 'futas var';
    elotte(varakozo, szoveg);
    konzol.append(varakozo);
  }

  // The input as typed, cut to what a player reads at a glance where it is long; HOSSZ is its
  // length in bytes.
  function visszhang(hely, bemenet, hossz) {
    const betuk = Array.from(bemenet);
    if (betuk.length <= visszhang_hossza) {
      hely.append(resz('visszhang', bemenet));
      return;
    }
    const eleje = betuk.slice(0, visszhang_hossza).join('');
    const maradek = hossz - kodolo.encode(eleje).length;
    hely.append(resz('visszhang', `${eleje}…\n`), resz('megjegyzes',
      `(A bemenet további ${maradek} bájtja nem látszik, de a program megkapta.)\n`));
  }

  // Scrolls the console to the newest run's answer: with the next prompt where both fit.
  function odagorget(hely) {
    const k = konzol.getBoundingClientRect();
    const vege = varakozo.getBoundingClientRect().bottom - k.bottom;
    const ig = hely.lastElementChild.getBoundingClientRect();
    const lepes = ig.top - vege >= k.top ? vege + 8 : ig.bottom - k.bottom + 8;
    konzol.scrollTop += lepes;
    // Where the page itself scrolls, as with large text, the answer is brought into its view.
    if (ig.bottom - lepes > innerHeight || ig.top - lepes < 0) {
      hely.lastElementChild.scrollIntoView({ block: 'nearest' });
    }
  }

  // A run as a console shows it: what the program wrote before it read, the input as typed, what
  // it wrote after, and what it told on standard error; a query with no card is told as well.
  function lezar(futas) {
    const hely = varakozo;
    const { elotte: fej, utana, hiba, bemenet } = futas.szovegek;
    konzol.querySelector('.uj')?.classList.remove('uj');
    hely.replaceChildren();
    elotte(hely, fej);
    visszhang(hely, bemenet, futas.bemenet.length);
    hely.append(resz('ki', utana));
    if (hiba !== '') hely.append(resz('hiba', hiba));
    let mondja = [lapertek_kez.valaszol(futas.bemenet, utana), hiba.trim()].filter(Boolean)
      .join(' ');
    if (ures(futas.bemenet)) {
      mondja = 'Nem adtál meg lapot: koppints egy lapra, vagy írd be a jelét.';
      hely.append(resz('megjegyzes', mondja));
    }
    hely.dataset.statusz = String(futas.statusz);
    hely.className = 'futas uj';
    valasz.textContent = mondja;
    var_ra(fej);
    if (++futasok > megtart) {
      konzol.querySelector('pre.futas:not(.var)').remove();
      futasok--;
      // A new deal's mark goes with the runs before it.
      while (konzol.firstElementChild?.classList.contains('osztas')) konzol.firstElementChild.remove();
    }
    odagorget(hely);
    performance.mark('lapertek-valasz');
  }

  // Runs the program once on BEMENET, a string or bytes, and shows the run: at once where it can.
  function kerdez(bemenet) {
    const bajtok = Array.from(
      typeof bemenet === 'string' ? kodolo.encode(bemenet) : Uint8Array.from(bemenet),
    );
    // Shown in the hand at once, while it waits for its answer.
    lapertek_kez.kerdes(bajtok);
    return new Promise((kesz, nincs) => {
      lapertek_futasok.kerdez(bajtok, (futas) => {
        lezar(futas);
        kesz({ be: futas.bemenet, ki: futas.ki, hiba: futas.hiba, statusz: futas.statusz });
      }, (ok) => {
        if (!leallt) elakadt(ok);
        nincs(ok);
      });
    }).catch(() => null);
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

  // The prompt stands, and a query asked before the program is ready waits for it, in order;
  // the line that says that it loads stays until then, and says so where it takes long.
  for (const elem of kerdezok) elem.disabled = false;
  performance.mark('lapertek-felszolitas');
  lapertek_futasok.kesz_van.then(
    () => {
      lapertek_orszem.indult();
      allapot.hidden = true;
      konzol.removeAttribute('aria-busy');
      performance.mark('lapertek-kesz');
    },
    (ok) => {
      elakadt(ok);
    },
  );
  // A keyboard's player types at once; a phone's keeps its keyboard down for the cards.
  if (matchMedia('(pointer: fine)').matches) mezo.focus();
})();
