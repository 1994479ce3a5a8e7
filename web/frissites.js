'use strict';
// The worker keeps the page for offline use; each visit online asks whether a new release has
// come, which the browser alone would ask only now and then. A new release's worker waits: the
// page offers it, and a tap lets it take over, after which every page of the old release loads
// the new one, so that no page mixes the files of two releases.
(() => {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const ajanlat = document.getElementById('frissites');
  // A page that a worker served; at a first visit none did, and the first worker replaces nothing.
  const volt = Boolean(navigator.serviceWorker.controller);
  let ujratolt = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!volt || ujratolt) return;
    ujratolt = true;
    location.reload();
  });

  function felajanl(munkas) {
    if (!navigator.serviceWorker.controller) return;
    ajanlat.hidden = false;
    ajanlat.querySelector('button').onclick = () => munkas.postMessage('atvesz');
  }
  function figyel(bejegyzes) {
    if (bejegyzes.waiting) felajanl(bejegyzes.waiting);
    bejegyzes.addEventListener('updatefound', () => {
      const uj = bejegyzes.installing;
      uj.addEventListener('statechange', () => {
        if (uj.state === 'installed') felajanl(uj);
      });
    });
  }
  window.addEventListener('load', () =>
    navigator.serviceWorker
      .register('sw.js')
      .then((bejegyzes) => {
        figyel(bejegyzes);
        return bejegyzes.update();
      })
      .catch(() => {}),
  );
})();
