'use strict';
// The program's runs for the page: each query is one run of the program, in a fresh instance made
// from the one compiled module. The instance for the next query is made while the page waits for
// it, and the run may be made ahead, on the bytes that the field holds, while the player types: a
// query of the same bytes then takes that run, so that it costs the page's own work alone.
// Runs in the order asked. Nothing here throws as the script runs: every failure to start is a
// rejection of kesz_van, whose error's mondat says it to the player, so that the rest of the
// page's script runs to tell it.
/* exported lapertek_futasok */
const lapertek_futasok = (() => {
  if (location.protocol === 'file:') return null;
  // A failure to start: what the player is told, with the engine's own error.
  const hiba = (mondat, ok) => Object.assign(new Error(String(ok)), { mondat });
  const nem_toltodott = 'Nem sikerült betölteni a programot: a kiszolgálón hiányzik vagy sérült '
    + 'valamelyik fájlja, vagy megszakadt a kapcsolat.';
  const nem_indult = 'A program nem indult el: a programfájl sérült, vagy másik kiadáshoz '
    + 'tartozik.';

  // The program's bytes, by the name and the hash that the page's preload of them holds: the HTTP
  // cache's copy where it matches, else the server's, so that a broken copy kept by the browser
  // mends at a reload.
  const betoltes = document.querySelector('link[rel="preload"][as="fetch"]');
  const wasm = betoltes?.getAttribute('href') || 'lapertek.wasm';
  const hoz = (cache) => fetch(wasm, { integrity: betoltes?.integrity || '', cache });
  async function fordit() {
    if (typeof WebAssembly !== 'object') {
      // A reload from the server cannot help it.
      throw Object.assign(hiba('Ez a böngésző nem támogatja a WebAssemblyt, pedig a program csak '
        + 'azzal fut: próbáld meg egy újabb böngészővel, vagy használd a konzolos programot.',
      'nincs WebAssembly'), { javithato: false });
    }
    const valasz = await hoz('default').catch(() => hoz('reload'))
      .catch((ok) => { throw hiba(nem_toltodott, `${wasm}: ${ok}`); });
    if (!valasz.ok) throw hiba(nem_toltodott, `${wasm}: ${valasz.status}`);
    try {
      // A host that serves the file with another media type: compiled from its bytes.
      if (valasz.headers.get('Content-Type') === 'application/wasm') {
        return await WebAssembly.compileStreaming(valasz);
      }
      return await WebAssembly.compile(await valasz.arrayBuffer());
    } catch (ok) {
      throw hiba(nem_indult, ok);
    }
  }
  const modul = fordit();
  // The program's factory, from its JavaScript, which is deferred: there by the time the page is
  // parsed, unless it could not be loaded.
  const gyar = new Promise((kesz, nincs) => {
    const keres = () => {
      if (typeof lapertek === 'function') kesz(lapertek);
      else nincs(hiba(nem_toltodott, 'lapertek.js: nem töltődött be'));
    };
    if (typeof lapertek === 'function') kesz(lapertek);
    else document.addEventListener('DOMContentLoaded', keres);
  });

  // A fresh instance, not yet run, and the run that it will make: its input and what it writes,
  // and where in its output it first read. An instance that cannot be made rejects.
  function peldany() {
    const futas = { bemenet: [], hol: 0, ki: [], hiba: [], olvasasig: -1, statusz: null };
    return Promise.all([gyar, modul]).then(([lapertek, m]) => {
      let nem_lett;
      const elakadt = new Promise((_, nincs) => {
        nem_lett = nincs;
      });
      const program = lapertek({
        noInitialRun: true,
        instantiateWasm(importok, kesz) {
          WebAssembly.instantiate(m, importok).then(kesz, (ok) => nem_lett(hiba(nem_indult, ok)));
          return {};
        },
        olvas(hossz) {
          if (futas.olvasasig < 0) futas.olvasasig = futas.ki.length;
          const resz = futas.bemenet.slice(futas.hol, futas.hol + hossz);
          futas.hol += resz.length;
          return Uint8Array.from(resz);
        },
        ir: (fd, bajtok) => {
          const hova = fd === 1 ? futas.ki : futas.hiba;
          for (const bajt of bajtok) hova.push(bajt);
        },
        onExit: (statusz) => {
          futas.statusz = statusz;
        },
      });
      return Promise.race([program, elakadt]).then((p) => ({ program: p, futas }));
    });
  }

  // Runs a made instance on BAJTOK, and gives back its run, with its texts: what it wrote before
  // it read and after, what it told on standard error, and its input, decoded once.
  const dekodolo = new TextDecoder();
  const szoveg = (bajtok) => dekodolo.decode(Uint8Array.from(bajtok));
  function futtat({ program, futas }, bajtok) {
    futas.bemenet = bajtok;
    program.callMain([]);
    if (futas.olvasasig < 0) futas.olvasasig = futas.ki.length;
    futas.szovegek = { elotte: szoveg(futas.ki.slice(0, futas.olvasasig)),
      utana: szoveg(futas.ki.slice(futas.olvasasig)), hiba: szoveg(futas.hiba),
      bemenet: szoveg(bajtok) };
    return futas;
  }

  // The next query's instance, once made, and while it is being made; the run made ahead. An
  // instance that could not be made is tried again when one is next wanted.
  let kesz = null;
  let keszul = null;
  let elore = null;
  const elokeszit = () => {
    if (kesz || keszul) return;
    keszul = peldany().then(
      (p) => {
        kesz = p;
        keszul = null;
      },
      () => {
        keszul = null;
      },
    );
  };
  const vesz = () => {
    const p = kesz;
    kesz = null;
    elokeszit();
    return p;
  };
  // An instance for a query that waits: the first, where the query waited for the start; the one
  // made ahead; else a fresh one, and one more where that fails.
  let elso = null;
  const varo_peldany = () => {
    const p = elso || (kesz && vesz());
    elso = null;
    return p ? Promise.resolve(p) : peldany().catch(() => peldany());
  };
  const egyezik = (a, b) => a.length === b.length && a.every((bajt, i) => bajt === b[i]);

  // The runs that wait for an instance or for the one before them, the first query's for the
  // warm-up below; the queue goes on past a query that failed.
  let sor = null;
  let varnak = 0;

  // Runs the program on BAJTOK, an array of bytes, and gives the run to MUTAT: at once where it was
  // made ahead on the same bytes or an instance is ready and no run waits, else after the runs
  // before it. Where no instance can be made, ELAKAD is given the error.
  function kerdez(bajtok, mutat, elakad) {
    if (varnak === 0 && elore && egyezik(elore.bemenet, bajtok)) {
      const futas = elore;
      elore = null;
      mutat(futas);
      return;
    }
    elore = null;
    if (varnak === 0 && kesz) {
      mutat(futtat(vesz(), bajtok));
      return;
    }
    varnak++;
    sor = sor
      .catch(() => {})
      .then(varo_peldany)
      .then((p) => mutat(futtat(p, bajtok)), elakad)
      .finally(() => {
        varnak--;
      });
  }

  // Makes the run for BAJTOK ahead, where an instance is ready and no run waits.
  function elore_fut(bajtok) {
    if (varnak > 0 || !kesz || (elore && egyezik(elore.bemenet, bajtok))) return;
    elore = futtat(vesz(), bajtok);
  }

  // Ready once an instance is made for the first query. A first run of a fresh module pays for
  // compiling the functions that it calls, which the browser compiles at their first call: where
  // a query waits for the start, its own run pays it, on the first instance; else this run, which
  // the page does not show, pays it for the first query.
  const kesz_van = peldany().then((p) => {
    elokeszit();
    if (varnak > 0) {
      elso = p;
      return undefined;
    }
    futtat(p, Array.from(new TextEncoder().encode('k\n')));
    return keszul;
  });
  sor = kesz_van;
  return { kesz_van, kerdez, elore_fut };
})();
