// Appended to the program's JavaScript: run by node as a program, as the tests run the web build,
// it reads node's standard input and writes its standard output and error, each read and write
// of the program one of node's. Loaded by a page, it does nothing.
/* global lapertek */
if (typeof module === 'object' && typeof require === 'function' && require.main === module) {
  const fs = require('fs');
  const path = require('path');
  lapertek({
    // emscripten 3.1.6 would fetch the file with node's fetch, which takes no path. The site
    // names both files alike, by their content.
    wasmBinary: fs.readFileSync(path.join(__dirname, path.basename(__filename, '.js') + '.wasm')),
    olvas: (hossz) => {
      const puffer = Buffer.alloc(hossz);
      return puffer.subarray(0, fs.readSync(0, puffer, 0, hossz, null));
    },
    ir: (fd, bajtok) => {
      for (let irt = 0; irt < bajtok.length; ) irt += fs.writeSync(fd, bajtok, irt);
    },
  });
}
