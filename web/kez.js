'use strict';
// The hand of this deal, as a player at the table counts it: the cards that the program has
// answered, by their names, and the total of the points that it answered; the newest answer as a
// player reads it; and a hint where a card's letter was typed in the other case. The page only
// adds up what the program wrote: a card is its points in "A lap erteke: N", and any other
// answer adds nothing. The hand is kept for the tab's session, across a reload.
/* exported lapertek_kez */
const lapertek_kez = (() => {
  const kulcs = `lapertek kez ${location.pathname}`;
  const lapok_hely = document.getElementById('kez-lapok');
  const osszeg_hely = document.getElementById('kez-osszeg');
  const osszeg_resz = document.getElementById('kez-osszeg-resz');
  const uj_osztas = document.getElementById('uj-osztas');
  const nagy = document.getElementById('nagy-valasz');
  const tipp = document.getElementById('tipp');
  // The cards' names, by their symbols, as the page's cards name them.
  const nevek = new Map(Array.from(document.querySelectorAll('#kartyak button'),
    (gomb) => [gomb.value, gomb.querySelector('.nev').textContent]));
  const asz = [...nevek].find(([, nev]) => nev === 'ász')?.[0];
  const nagybetus = (s) => s.charAt(0).toLocaleUpperCase('hu') + s.slice(1);

  let kez = [];
  try {
    kez = JSON.parse(sessionStorage.getItem(kulcs)) || [];
  } catch {
    kez = [];
  }

  // What the hand comes to: two aces alone are a winning hand, as tables count them.
  function allapot() {
    const osszeg = kez.reduce((eddig, lap) => eddig + lap.pont, 0);
    if (kez.length === 2 && kez.every((lap) => lap.jel === asz)) return ['ket-asz', 'két ász!'];
    if (osszeg === 21) return ['huszonegy', `összesen ${osszeg}, huszonegy!`];
    if (osszeg > 21) return ['tul', `összesen ${osszeg}, túllépted a 21-et`];
    return ['alatta', `összesen ${osszeg}`];
  }
  const nevsor = () => kez.map((lap) => lap.nev).join(', ');
  const sora = () => `A kezedben: ${nevsor()} – ${allapot()[1]}`;
  const mondat = (s) => (/[.!]$/.test(s) ? s : `${s}.`);
  const nevelos = (nev) => `${/^[aáeéiíoóöőuúüű]/.test(nev) ? 'Az' : 'A'} ${nev}`;
  function mutat() {
    lapok_hely.textContent = kez.length ? nevsor() : 'még nincs lap';
    const [nev, szoveg] = allapot();
    osszeg_hely.textContent = kez.length ? szoveg : '';
    osszeg_hely.dataset.allapot = kez.length ? nev : '';
    osszeg_resz.hidden = kez.length === 0;
    uj_osztas.disabled = kez.length === 0;
    try {
      sessionStorage.setItem(kulcs, JSON.stringify(kez));
    } catch {
      // A browser that keeps nothing for the session keeps the hand until the page is left.
    }
  }
  uj_osztas.addEventListener('click', () => {
    kez = [];
    mutat();
    nagy.textContent = '';
    tipp.textContent = '';
  });
  mutat();

  // Takes the answer of a run, whose input was BEMENET and whose output after its read UTANA;
  // gives what a screen reader is to say of it.
  function valaszol(bemenet, utana) {
    const jel = bemenet.replace(/^[ \t\n\v\f\r]+/, '').charAt(0);
    const pont = utana.match(/^A lap erteke: (-?\d+)$/m);
    let mondja;
    tipp.textContent = '';
    if (pont && nevek.has(jel)) {
      kez.push({ jel, nev: nevek.get(jel), pont: Number(pont[1]) });
      mondja = `${nagybetus(nevek.get(jel))} – ${pont[1]} pont`;
    } else if (/^Nincs ilyen lap!$/m.test(utana)) {
      mondja = 'Nincs ilyen lap';
      // The case trap: a card's letter in the other case.
      const masik = jel === jel.toLowerCase() ? jel.toUpperCase() : jel.toLowerCase();
      if (masik !== jel && nevek.has(masik)) {
        const kis = masik === masik.toLowerCase() ? 'kisbetűs' : 'nagybetűs';
        tipp.textContent = `${nevelos(nevek.get(masik))} jele ${kis}: ${masik}`;
      }
    } else {
      mondja = utana.trim();
    }
    nagy.textContent = mondja;
    mutat();
    const reszek = [mondja, tipp.textContent];
    if (kez.length) reszek.push(sora());
    return reszek.filter(Boolean).map(mondat).join(' ');
  }
  return { valaszol };
})();
