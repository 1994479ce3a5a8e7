'use strict';
// The page's watch, first of its script, so that nothing can throw before it: the 8 s timer that
// tells a start that takes long, the elements that the page needs, told where one is missing (a
// page cut short), any error of the page's script before the start told as well, and the reload
// from the server that a player is offered wherever it can help.
/* exported lapertek_orszem */
const lapertek_orszem = (() => {
  let indult = false;
  let leallt = false;
  const ora = setTimeout(() => {
    const allapot = document.getElementById('allapot');
    if (indult || leallt || !allapot) return;
    allapot.textContent = 'A program még mindig töltődik: lassú a kapcsolat, vagy nem válaszol a '
      + 'kiszolgáló. Várj még egy kicsit, vagy töltsd újra az oldalt.';
  }, 8000);

  // Forgets this copy of the page, its worker and its cache, and loads it anew from the server,
  // the HTTP cache's copies of its files too; but first fetches the page from the server, and
  // every file that it checks by its hash, so that nothing is forgotten where the network or the
  // server cannot give them back. Gives what to tell where it did not reload.
  async function ujratolt() {
    const mappa = new URL('./', location.href).href;
    try {
      const oldal = await fetch(mappa, { cache: 'reload' });
      if (!oldal.ok) throw new Error(String(oldal.status));
      const fajlok = Array.from((await oldal.text()).matchAll(
        /<(?:link|script)\b[^>]*\b(?:href|src)="([^"]+)"[^>]*\bintegrity="([^"]+)"/g));
      const valaszok = await Promise.all(fajlok.map(([, f, integrity]) =>
        fetch(new URL(f, mappa), { cache: 'reload', integrity })));
      if (!valaszok.every((v) => v.ok)) throw new Error('nem ép');
    } catch (ok) {
      if (ok instanceof TypeError && !navigator.onLine) {
        return 'Az újratöltéshez internetkapcsolat kell, most pedig nincs kapcsolat. Az oldal '
          + 'tárolt példánya megmaradt.';
      }
      return 'Nem sikerült épen letölteni az oldal összes fájlját a kiszolgálóról, ezért az oldal '
        + `tárolt példánya megmaradt. Próbáld újra később. (Hiba: ${ok.message})`;
    }
    const elotag = `lapertek ${mappa} `;
    const nevek = self.caches ? await caches.keys() : [];
    await Promise.all(nevek.filter((nev) => nev.startsWith(elotag)).map((n) => caches.delete(n)));
    const bejegyzes = await navigator.serviceWorker?.getRegistration(mappa);
    if (bejegyzes?.scope === mappa) await bejegyzes.unregister();
    location.reload();
    return '';
  }

  // Tells UZENET in the console, or at the top of the page where there is none or it cannot be
  // seen, with the reload from the server where JAVITHATO.
  function kiir(uzenet, javithato) {
    leallt = true;
    clearTimeout(ora);
    const konzol = document.getElementById('konzol');
    const fo = document.querySelector('main');
    const lathato = konzol && fo && getComputedStyle(fo).visibility !== 'hidden';
    const bekezdes = document.createElement('p');
    bekezdes.className = 'uzenet';
    bekezdes.textContent = uzenet;
    const elemek = [bekezdes];
    if (javithato) {
      const gomb = document.createElement('button');
      gomb.type = 'button';
      gomb.textContent = 'Újratöltés a kiszolgálóról';
      const magyarazat = document.createElement('p');
      magyarazat.textContent = 'Az alábbi gomb letölti a kiszolgálóról az oldal minden fájlját, és '
        + 'ha mind megjött, törli az oldal tárolt példányát, majd újratölti az oldalt.';
      const eredmeny = document.createElement('p');
      eredmeny.setAttribute('role', 'status');
      gomb.addEventListener('click', async () => {
        gomb.disabled = true;
        eredmeny.textContent = await ujratolt();
        gomb.disabled = false;
        gomb.focus();
      });
      elemek.push(magyarazat, gomb, eredmeny);
    }
    if (lathato) konzol.replaceChildren(...elemek);
    else document.body.prepend(...elemek);
  }

  // An element that the page needs: a page cut short lacks it, which the error below tells.
  function elem(id) {
    const talalt = document.getElementById(id);
    if (talalt) return talalt;
    throw Object.assign(new Error(`#${id}: nincs`), { mondat: 'Az oldal nem jött le egészen a '
      + 'kiszolgálóról, ezért nem indul el.' });
  }
  addEventListener('error', ({ error }) => {
    if (indult || leallt) return;
    kiir(`${error?.mondat || 'Az oldal programja hibába ütközött, ezért nem indul el.'} (Hiba: `
      + `${error?.message || error})`, true);
  });

  return { elem, kiir, indult: () => { indult = true; clearTimeout(ora); } };
})();
