// Appended to the program's JavaScript: run by node as a program, as the tests run the web build,
// it reads node's standard input and writes its standard output and error byte for byte. Loaded by
// a page, it does nothing.
/* global lapertek */
if (typeof module === 'object' && typeof require === 'function' && require.main === module) {
  const fs = require('fs');
  const path = require('path');
  // The C library reads into a buffer of 1024 bytes. A read from node of at most half that ends
  // each of its reads, with what node gave, so that only the next one waits for more input.
  const beolvasott = Buffer.alloc(512);
  let hossz = 0;
  let hol = 0;
  // Output waits in a buffer until a line ends, input is read or the program ends, so that a line
  // leaves in one write.
  const kimenetek = { 1: [], 2: [] };
  const kiir = (fd) => {
    const bajtok = Buffer.from(kimenetek[fd]);
    kimenetek[fd] = [];
    for (let irt = 0; irt < bajtok.length; ) irt += fs.writeSync(fd, bajtok, irt);
  };
  const gyujt = (fd) => (bajt) => {
    // Some versions of emscripten hand the bytes of a signed char.
    kimenetek[fd].push(bajt & 255);
    if ((bajt & 255) === 10) kiir(fd);
  };
  lapertek({
    // emscripten 3.1.6 would fetch the file with node's fetch, which takes no path.
    wasmBinary: fs.readFileSync(path.join(__dirname, 'lapertek.wasm')),
    stdin: () => {
      if (hol < hossz) return beolvasott[hol++];
      if (hossz > 0) {
        hossz = 0;
        return null;
      }
      kiir(1);
      kiir(2);
      hossz = fs.readSync(0, beolvasott, 0, beolvasott.length, null);
      hol = 0;
      return hossz > 0 ? beolvasott[hol++] : null;
    },
    stdout: gyujt(1),
    stderr: gyujt(2),
    onExit: () => {
      kiir(1);
      kiir(2);
    },
  });
}
