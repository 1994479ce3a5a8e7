'use strict';
// Each query is one run of the program, in a fresh instance made from the one compiled module.
// The instance for the next query is made while the page waits for it, so that a query costs
// the run alone. This script runs as soon as it has loaded, so that the module compiles while
// the page and the program's JavaScript are still loading; the rest waits for both.
(() => {
  if (location.protocol === 'file:') {
    const mond = () => {
      document.getElementById('konzol').textContent = 'Az oldalt webkiszolgálóról kell '
        + 'megnyitni: a böngésző file:// címről nem tölti be a programot.';
    };
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', mond);
    else mond();
    return;
  }
  const modul = WebAssembly.compileStreaming(fetch('lapertek.wasm')).catch(() =>
    // A host that serves the file with another media type: compiled from its bytes.
    fetch('lapertek.wasm')
      .then((valasz) => {
        if (!valasz.ok) throw new Error(`lapertek.wasm: ${valasz.status}`);
        return valasz.arrayBuffer();
      })
      .then((bajtok) => WebAssembly.compile(bajtok)),
  );
  const indul = () => {
    const konzol = document.getElementById('konzol');
    const urlap = document.getElementById('kerdes');
    const mezo = document.getElementById('lap');
    const valasz = document.getElementById('valasz');
    const kodolo = new TextEncoder();
    const dekodolo = new TextDecoder();
    const szoveg = (bajtok) => dekodolo.decode(Uint8Array.from(bajtok));
    const nem_indul = (hiba) => {
      konzol.textContent = `A program nem indítható: ${hiba}`;
    };

    // A fresh instance, not yet run, and the run that it will make: its input and what it writes.
    function peldany() {
      const futas = { bemenet: [], hol: 0, ki: [], hiba: [], olvasasig: -1, statusz: null };
      return lapertek({
        noInitialRun: true,
        instantiateWasm(importok, kesz) {
          modul.then((m) => WebAssembly.instantiate(m, importok)).then((p) => kesz(p), nem_indul);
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
      }).then((program) => ({ program, futas }));
    }

    // Runs a made instance on BEMENET, and gives back its run.
    function futtat({ program, futas }, bemenet) {
      futas.bemenet = bemenet;
      program.callMain([]);
      if (futas.olvasasig < 0) futas.olvasasig = futas.ki.length;
      return futas;
    }

    function resz(osztaly, tartalom) {
      const span = document.createElement('span');
      span.className = osztaly;
      span.textContent = tartalom;
      return span;
    }

    // What a run wrote before it read, after it, and on standard error, as text.
    const szovegei = (futas) => ({
      elotte: szoveg(futas.ki.slice(0, futas.olvasasig)),
      utana: szoveg(futas.ki.slice(futas.olvasasig)),
      hiba: szoveg(futas.hiba),
    });

    // A run as a console shows it: what the program wrote before it read, the input as typed,
    // what it wrote after, and what it told on standard error.
    function mutat(hely, futas, { elotte, utana, hiba }) {
      hely.replaceChildren(
        resz('ki', elotte),
        resz('visszhang', szoveg(futas.bemenet)),
        resz('ki', utana),
      );
      if (hiba !== '') hely.append(resz('hiba', hiba));
      hely.dataset.statusz = String(futas.statusz);
      hely.classList.remove('var');
    }

    // What a run writes before it reads, the title and the prompt, waits for the next query.
    function var_ra(elotte) {
      const hely = document.createElement('pre');
      hely.className = 'futas var';
      hely.append(resz('ki', elotte));
      konzol.append(hely);
      konzol.scrollTop = konzol.scrollHeight;
      return hely;
    }

    let varakozo = null;
    // The next query's instance, once made, and while it is being made.
    let kesz = null;
    let keszul = null;
    // The runs that wait for an instance or for the one before them.
    let sor = null;
    let varnak = 0;
    // The next query's instance is made once the page has shown the last answer.
    const elokeszit = () =>
      setTimeout(() => {
        if (kesz || keszul) return;
        keszul = peldany().then((p) => {
          kesz = p;
          keszul = null;
        });
      });
    const vesz = () => {
      const p = kesz;
      kesz = null;
      return p;
    };

    function lezar(futas) {
      const szovegek = szovegei(futas);
      mutat(varakozo, futas, szovegek);
      valasz.textContent = (szovegek.utana + szovegek.hiba).trim();
      varakozo = var_ra(szovegek.elotte);
      performance.mark('lapertek-valasz');
      elokeszit();
      return { ki: futas.ki, hiba: futas.hiba, statusz: futas.statusz };
    }

    // Runs the program once on input BEMENET, a string or bytes, and shows the run: at once
    // where an instance is ready and no run waits, else after the runs before it.
    function kerdez(bemenet) {
      const bajtok = Array.from(
        typeof bemenet === 'string' ? kodolo.encode(bemenet) : Uint8Array.from(bemenet),
      );
      if (varnak === 0 && kesz && varakozo) return Promise.resolve(lezar(futtat(vesz(), bajtok)));
      varnak++;
      sor = sor
        .then(() => (kesz ? vesz() : peldany()))
        .then((p) => lezar(futtat(p, bajtok)))
        .finally(() => {
          varnak--;
        });
      return sor;
    }
    window.kerdez = kerdez;

    urlap.addEventListener('submit', (esemeny) => {
      esemeny.preventDefault();
      performance.mark('lapertek-kerdes');
      const bemenet = `${mezo.value}\n`;
      mezo.value = '';
      mezo.focus();
      kerdez(bemenet);
    });

    // The first run, with no input, shows what every run writes before it reads.
    sor = peldany().then((p) => {
      varakozo = var_ra(szovegei(futtat(p, [])).elotte);
      performance.mark('lapertek-felszolitas');
      elokeszit();
    });
    sor.catch(nem_indul);
    mezo.focus();

    // The worker keeps the page for offline use; each visit online asks whether a new release
    // has come, which the browser alone would ask only now and then.
    if ('serviceWorker' in navigator) {
      window.addEventListener('load', () =>
        navigator.serviceWorker
          .register('sw.js')
          .then((bejegyzes) => bejegyzes.update())
          .catch(() => {}),
      );
    }
  };
  // The program's JavaScript is deferred: it runs once the document is parsed, before
  // DOMContentLoaded, which this script may have come too late to see.
  if (typeof lapertek === 'function') indul();
  else document.addEventListener('DOMContentLoaded', indul);
})();
