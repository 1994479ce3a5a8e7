'use strict';
// The program's runs for the page: each query is one run of the program, in a fresh instance made
// from the one compiled module. The instance for the next query is made while the page waits for
// it, and the run may be made ahead, on the bytes that the field holds, while the player types: a
// query of the same bytes then takes that run, so that it costs the page's own work alone.
// Runs in the order asked. This script runs as soon as it has loaded, so that the module
// compiles while the page is still loading.
/* exported lapertek_futasok */
const lapertek_futasok = (() => {
  if (location.protocol === 'file:') return null;
  const modul = WebAssembly.compileStreaming(fetch('lapertek.wasm')).catch(() =>
    // A host that serves the file with another media type: compiled from its bytes.
    fetch('lapertek.wasm')
      .then((valasz) => {
        if (!valasz.ok) throw new Error(`lapertek.wasm: ${valasz.status}`);
        return valasz.arrayBuffer();
      })
      .then((bajtok) => WebAssembly.compile(bajtok)),
  );
  // The program's factory, from its JavaScript, which is deferred.
  const gyar = new Promise((kesz) => {
    if (typeof lapertek === 'function') kesz(lapertek);
    else document.addEventListener('DOMContentLoaded', () => kesz(lapertek));
  });

  // A fresh instance, not yet run, and the run that it will make: its input and what it writes,
  // and where in its output it first read.
  function peldany() {
    const futas = { bemenet: [], hol: 0, ki: [], hiba: [], olvasasig: -1, statusz: null };
    return Promise.all([gyar, modul]).then(([lapertek, m]) =>
      lapertek({
        noInitialRun: true,
        instantiateWasm(importok, kesz) {
          WebAssembly.instantiate(m, importok).then(kesz);
          return {};
        },
        olvas(hossz) {
          if (futas.olvasasig < 0) futas.olvasasig = futas.ki.length;
          const resz = futas.bemenet.slice(futas.hol, futas.hol + hossz);
          futas.hol += resz.length;
          return Uint8Array.from(resz);
        },
        ir: (fd, bajtok) => (fd === 1 ? futas.ki : futas.hiba).push(...bajtok),
        onExit: (statusz) => {
          futas.statusz = statusz;
        },
      }).then((program) => ({ program, futas })));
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

  // The next query's instance, once made, and while it is being made; the run made ahead.
  let kesz = null;
  let keszul = null;
  let elore = null;
  const elokeszit = () => {
    if (kesz || keszul) return;
    keszul = peldany().then((p) => {
      kesz = p;
      keszul = null;
    });
  };
  const vesz = () => {
    const p = kesz;
    kesz = null;
    elokeszit();
    return p;
  };
  const egyezik = (a, b) => a.length === b.length && a.every((bajt, i) => bajt === b[i]);

  // The runs that wait for an instance or for the one before them, the first query's for the
  // warm-up below.
  let sor = null;
  let varnak = 0;

  // Runs the program on BAJTOK, an array of bytes, and gives the run to MUTAT: at once where it was
  // made ahead on the same bytes or an instance is ready and no run waits, else after the runs
  // before it.
  function kerdez(bajtok, mutat) {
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
      .then(() => (kesz ? vesz() : peldany()))
      .then((p) => mutat(futtat(p, bajtok)))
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
  // compiling the functions that it calls, which the browser compiles at their first call: this
  // run, which the page does not show, pays it for the first query.
  const kesz_van = peldany().then((p) => {
    futtat(p, Array.from(new TextEncoder().encode('k\n')));
    elokeszit();
    return keszul;
  });
  sor = kesz_van;
  return { kesz_van, kerdez, elore_fut };
})();
