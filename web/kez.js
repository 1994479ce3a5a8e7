'use strict';
// The hand of this deal, as a player at the table counts it: each card asked shown in it at once,
// as still being answered, and on its card; then the cards that the program has answered, by their
// names, and the total of the points that it answered; the newest answer as a player reads it; a
// hint where a card's letter was typed in the other case; the newest card taken back; a new deal.
// The page only adds up what the program wrote: a card is its points in "A lap erteke: N", and
// any other answer adds nothing. The hand is kept for the tab's session, across a reload, for the
// page's folder, by whatever path the page was opened.
/* exported lapertek_kez */
/* global lapertek_orszem */
const lapertek_kez = (() => {
  const { elem } = lapertek_orszem;
  const kulcs = `lapertek kez ${new URL('./', location.href).pathname}`;
  const lapok_hely = elem('kez-lapok');
  const osszeg_hely = elem('kez-osszeg');
  const osszeg_resz = elem('kez-osszeg-resz');
  const vissza = elem('vissza');
  const uj_osztas = elem('uj-osztas');
  const nagy = elem('nagy-valasz');
  const tipp = elem('tipp');
  const elhangzik = elem('valasz');
  const konzol = elem('konzol');
  const gombok = elem('kartyak').querySelectorAll('button');
  // The cards' names, by their symbols, as the page's cards name them.
  const nevek = new Map(Array.from(gombok, (gomb) => [gomb.value,
    gomb.querySelector('.nev').textContent]));
  const asz = [...nevek].find(([, nev]) => nev === 'ász')?.[0];
  const nagybetus = (s) => s.charAt(0).toLocaleUpperCase('hu') + s.slice(1);

  let kez = [];
  try {
    kez = JSON.parse(sessionStorage.getItem(kulcs)) || [];
  } catch {
    kez = [];
  }
  // The queries asked and not yet answered, in order: the card that each names, if any, and
  // whether it was taken back or dealt away meanwhile.
  const varok = [];

  // The card that a query names: its first byte after the blanks that the program skips, as the
  // program reads it; and the query's one byte, where it is no more than that and its blanks.
  const ures = (b) => b === 32 || (b >= 9 && b <= 13);
  function olvas(bajtok) {
    const lenyeg = bajtok.slice(bajtok.findIndex((b) => !ures(b)));
    const jel = lenyeg.length && lenyeg[0] < 128 ? String.fromCharCode(lenyeg[0]) : '';
    return { jel, egy: lenyeg.length > 0 && lenyeg.slice(1).every(ures) ? jel : '' };
  }

  // What the hand comes to: two aces alone are a winning hand, as tables count them.
  function allapot() {
    const osszeg = kez.reduce((eddig, lap) => eddig + lap.pont, 0);
    if (kez.length === 2 && kez.every((lap) => lap.jel === asz)) return ['ket-asz', 'két ász!'];
    if (osszeg === 21) return ['huszonegy', `összesen ${osszeg}, huszonegy!`];
    if (osszeg > 21) return ['tul', `összesen ${osszeg}, túllépted a 21-et`];
    return ['alatta', `összesen ${osszeg}`];
  }
  const mondat = (s) => (/[.!]$/.test(s) ? s : `${s}.`);
  const nevelos = (nev) => `${/^[aáeéiíoóöőuúüű]/.test(nev) ? 'Az' : 'A'} ${nev}`;
  const vart = () => varok.filter((v) => v.nev && !v.el);
  // A button that stays where the focus is while there is nothing for it to do.
  const tilt = (gomb, nem) => gomb.setAttribute('aria-disabled', String(nem));

  function mutat() {
    const lapok = [...kez, ...vart()];
    lapok_hely.textContent = lapok.length
      ? lapok.map((lap, i) => (i < kez.length ? lap.nev : `${lap.nev}…`)).join(', ')
      : 'még nincs lap';
    const [nev, szoveg] = allapot();
    osszeg_hely.textContent = kez.length ? szoveg : '';
    osszeg_hely.dataset.allapot = kez.length ? nev : '';
    osszeg_resz.hidden = kez.length === 0;
    tilt(vissza, lapok.length === 0);
    tilt(uj_osztas, lapok.length === 0);
    // Each card shows how many of it the hand holds.
    for (const gomb of gombok) {
      const db = lapok.filter((lap) => lap.jel === gomb.value).length;
      if (db) gomb.dataset.db = `×${db}`;
      else delete gomb.dataset.db;
    }
    try {
      sessionStorage.setItem(kulcs, JSON.stringify(kez));
    } catch {
      // A browser that keeps nothing for the session keeps the hand until the page is left.
    }
  }
  const osszegzes = () => (kez.length ? nagybetus(allapot()[1]) : 'Még nincs lap a kezedben');

  // The newest card of the hand taken back: one still being answered, or else the last answered.
  vissza.addEventListener('click', () => {
    if (vissza.getAttribute('aria-disabled') === 'true') return;
    const varo = vart().pop();
    let nev;
    if (varo) {
      varo.el = true;
      nev = varo.nev;
    } else {
      nev = kez.pop().nev;
    }
    mutat();
    elhangzik.textContent = `Visszavéve: ${nev}. ${mondat(osszegzes())}`;
  });
  // A new deal: the cards still being answered are of the deal before, and the console marks it.
  uj_osztas.addEventListener('click', () => {
    if (uj_osztas.getAttribute('aria-disabled') === 'true') return;
    kez = [];
    for (const v of varok) v.el = true;
    mutat();
    nagy.textContent = '';
    tipp.textContent = '';
    const jel = document.createElement('p');
    jel.className = 'osztas';
    jel.textContent = 'Új osztás';
    konzol.querySelector('pre.futas.var')?.before(jel);
    elhangzik.textContent = 'Új osztás. Még nincs lap a kezedben.';
  });
  vissza.disabled = false;
  uj_osztas.disabled = false;
  mutat();

  // A query asked, its bytes BAJTOK: its card stands in the hand at once.
  function kerdes(bajtok) {
    const { jel } = olvas(bajtok);
    varok.push({ jel, nev: nevek.get(jel), el: false });
    mutat();
  }
  // The queries that will not be answered, as the program could not start.
  function elvet() {
    varok.length = 0;
    mutat();
  }

  // Takes the answer of the oldest query, whose input was BAJTOK and whose output after its read
  // UTANA; gives what a screen reader is to say of it: what changed.
  function valaszol(bajtok, utana) {
    const varo = varok.shift() || { el: false };
    const { jel, egy } = olvas(bajtok);
    const pont = utana.match(/^A lap erteke: (-?\d+)$/m);
    let mondja;
    tipp.textContent = '';
    if (pont && nevek.has(jel)) {
      if (!varo.el) kez.push({ jel, nev: nevek.get(jel), pont: Number(pont[1]) });
      mondja = `${nagybetus(nevek.get(jel))} – ${pont[1]} pont`;
    } else if (/^Nincs ilyen lap!$/m.test(utana)) {
      mondja = 'Nincs ilyen lap';
      // The case trap: a query of one letter, a card's in the other case.
      const masik = egy === egy.toLowerCase() ? egy.toUpperCase() : egy.toLowerCase();
      if (egy && !nevek.has(egy) && nevek.has(masik)) {
        const kis = masik === masik.toLowerCase() ? 'kisbetűs' : 'nagybetűs';
        tipp.textContent = `${nevelos(nevek.get(masik))} jele ${kis}: ${masik}`;
      }
    } else {
      mondja = utana.trim();
    }
    nagy.textContent = mondja;
    mutat();
    const reszek = [mondja, tipp.textContent];
    if (pont && !varo.el) reszek.push(osszegzes());
    return reszek.filter(Boolean).map(mondat).join(' ');
  }
  return { kerdes, elvet, valaszol };
})();
