'use strict';
/* global lapertek_futasok */
// The worker keeps the page for offline use; each visit online asks whether a new release has
// come, which the browser alone would ask only now and then. A new release's worker waits: the
// page offers it, and a tap lets it take over, after which every page of the old release loads
// the new one, so that no page mixes the files of two releases.
(() => {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const ajanlat = document.getElementById('frissites');
  // This copy's worker, not one of a copy in a folder above it, whose scope covers this one too.
  const sajat = new URL('sw.js', location.href).href;
  const sajatja = (munkas) => munkas?.scriptURL === sajat;
  // A page that its own worker served; at a first visit none did, and the first worker replaces
  // nothing.
  const volt = sajatja(navigator.serviceWorker.controller);
  let ujratolt = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!volt || ujratolt || !sajatja(navigator.serviceWorker.controller)) return;
    ujratolt = true;
    location.reload();
  });

  // The offer is made once the new worker has named its release: a worker cut short names none.
  function felajanl(munkas) {
    if (!volt || !ajanlat || !sajatja(munkas)) return;
    const csatorna = new MessageChannel();
    csatorna.port1.onmessage = ({ data }) => {
      ajanlat.querySelector('span').textContent = `Megjelent a Lapérték új kiadása: ${data}.`;
      ajanlat.querySelector('button').onclick = () => munkas.postMessage('atvesz');
      ajanlat.hidden = false;
    };
    munkas.postMessage('kiadas', [csatorna.port2]);
  }
  // A new worker found before this page asked, or while it asks: waiting, or still installing.
  function kovet(uj) {
    uj?.addEventListener('statechange', () => {
      if (uj.state === 'installed') felajanl(uj);
    });
  }
  function figyel(bejegyzes) {
    if (bejegyzes.waiting) felajanl(bejegyzes.waiting);
    kovet(bejegyzes.installing);
    bejegyzes.addEventListener('updatefound', () => kovet(bejegyzes.installing));
  }
  // The page's policy takes no script's address as a string: the worker's is the one it makes.
  const politika = self.trustedTypes?.createPolicy('lapertek', {
    createScriptURL: (cim) => {
      if (cim !== 'sw.js') throw new TypeError(`not the worker: ${cim}`);
      return cim;
    },
  });
  // The first answer comes first: the worker, which fetches the site's files, and the question
  // of a new release wait until the page has loaded and its program is ready, and then for a
  // moment that the browser has free. A first registration fetches the worker itself; only a
  // worker already there is asked again, so that no visit fetches it twice.
  const betoltve = new Promise((kesz) => {
    if (document.readyState === 'complete') kesz();
    else window.addEventListener('load', kesz);
  });
  const ures_pillanat = (mit) => (self.requestIdleCallback
    ? requestIdleCallback(mit, { timeout: 2000 }) : setTimeout(mit, 0));
  Promise.all([betoltve, lapertek_futasok?.kesz_van.catch(() => {})]).then(() => ures_pillanat(() =>
    navigator.serviceWorker
      .register(politika ? politika.createScriptURL('sw.js') : 'sw.js')
      .then((bejegyzes) => {
        figyel(bejegyzes);
        return volt ? bejegyzes.update() : undefined;
      })
      .catch(() => {})));
})();
