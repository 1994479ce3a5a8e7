'use strict';
// Serves a directory by python's http.server, as BUILDING.md tells a player to serve the site:
// each file with the Last-Modified of its time, and 304 to an If-Modified-Since as late.
const { spawn } = require('node:child_process');

// Every server still running, which the test's end stops, however its tests ended.
const futok = new Set();
function python_mind_leallit() {
  for (const folyamat of futok) folyamat.kill();
}

// Serves directory MAPPA; resolves to { cim, bezar }.
function python_indit(mappa) {
  const folyamat = spawn('python3', ['-u', '-m', 'http.server', '0', '-b', '127.0.0.1', '-d',
    mappa], { stdio: ['ignore', 'pipe', 'ignore'] });
  futok.add(folyamat);
  folyamat.on('exit', () => futok.delete(folyamat));
  return new Promise((kesz, hiba) => {
    folyamat.stdout.on('data', (d) => {
      const talalat = String(d).match(/port (\d+)/);
      if (talalat) kesz({ cim: `http://127.0.0.1:${talalat[1]}/`, bezar: () => folyamat.kill() });
    });
    folyamat.on('exit', () => hiba(new Error('http.server ended')));
  });
}

module.exports = { python_indit, python_mind_leallit };
