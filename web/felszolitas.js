'use strict';
// Writes the page from its template, with what the program writes before it reads, its title and
// prompt, in place of @LAPERTEK_FELSZOLITAS@, so that the page shows the prompt as soon as it is
// parsed. The text is the program's own, from a run of it under node at build time.
// usage: node felszolitas.js PROGRAM.js TEMPLATE PAGE
const fs = require('fs');
const path = require('path');

const [program, minta, oldal] = process.argv.slice(2);
const ki = [];
let olvasasig = -1;
require(path.resolve(program))({
  noInitialRun: true,
  wasmBinary: fs.readFileSync(program.replace(/\.js$/, '.wasm')),
  olvas: () => {
    if (olvasasig < 0) olvasasig = ki.length;
    return new Uint8Array(0);
  },
  ir: (fd, bajtok) => (fd === 1 ? ki : []).push(...bajtok),
  // The run's end ends the run, as in a page, not node (emscripten 3.1.6 takes this; 3.1.69
  // sets node's exit code instead, which is set back below).
  quit: (statusz, kivetel) => {
    throw kivetel;
  },
}).then((futo) => {
  futo.callMain([]);
  if (olvasasig <= 0) throw new Error(`${program} wrote nothing before it read`);
  const szoveg = Buffer.from(ki.slice(0, olvasasig)).toString('utf8');
  const html = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  // The page's script shows each run anew, its title apart, when the run comes.
  const futas = `<pre class="futas var"><span class="ki">${html(szoveg)}</span></pre>`;
  const sablon = fs.readFileSync(minta, 'utf8');
  if (!sablon.includes('@LAPERTEK_FELSZOLITAS@')) throw new Error(`${minta}: no place for it`);
  fs.writeFileSync(oldal, sablon.replace('@LAPERTEK_FELSZOLITAS@', futas));
  // The run ended at its input's end, with its status 1; this script did its work.
  process.exitCode = 0;
});
