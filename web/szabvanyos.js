// The program's standard streams, for emscripten's link in place of its file system: each read
// and each write of the C library is one call of the page's, or node's, own functions, with the
// whole buffer, as a system call would take it. Module.olvas(N) gives at most N bytes of standard
// input, none at its end; Module.ir(FD, BYTES) writes to standard output (1) or error (2). What
// either throws fails the call as a system's input or output error.
/* global mergeInto, LibraryManager, HEAPU8, HEAPU32, Module */
mergeInto(LibraryManager.library, {
  // WASI's error numbers.
  $szabvanyos_hibak: { EBADF: 8, EIO: 29, ESPIPE: 70 },

  // Gathers the iovecs at IOV, COUNT of them, and says where each lies.
  $reszek: function (iov, darab) {
    const tomb = [];
    for (let i = 0; i < darab; i++) {
      tomb.push({ hol: HEAPU32[(iov >> 2) + 2 * i], hossz: HEAPU32[(iov >> 2) + 2 * i + 1] });
    }
    return tomb;
  },

  fd_read__deps: ['$szabvanyos_hibak', '$reszek'],
  fd_read: function (fd, iov, darab, olvasott) {
    if (fd !== 0) return szabvanyos_hibak.EBADF;
    const tomb = reszek(iov, darab);
    let bajtok;
    try {
      bajtok = Module['olvas'](tomb.reduce((osszes, r) => osszes + r.hossz, 0));
    } catch (hiba) {
      return szabvanyos_hibak.EIO;
    }
    let n = 0;
    for (const r of tomb) {
      const resz = bajtok.subarray(n, n + r.hossz);
      HEAPU8.set(resz, r.hol);
      n += resz.length;
      if (resz.length < r.hossz) break;
    }
    HEAPU32[olvasott >> 2] = n;
    return 0;
  },

  // What emscripten would flush at exit, had it buffers of its own: the C library's are flushed
  // through fd_write as the program exits.
  $flush_NO_FILESYSTEM__deps: [],
  $flush_NO_FILESYSTEM: function () {},

  fd_write__deps: ['$szabvanyos_hibak', '$reszek', '$flush_NO_FILESYSTEM'],
  fd_write: function (fd, iov, darab, irt) {
    if (fd !== 1 && fd !== 2) return szabvanyos_hibak.EBADF;
    const tomb = reszek(iov, darab);
    const bajtok = new Uint8Array(tomb.reduce((osszes, r) => osszes + r.hossz, 0));
    let n = 0;
    for (const r of tomb) {
      bajtok.set(HEAPU8.subarray(r.hol, r.hol + r.hossz), n);
      n += r.hossz;
    }
    try {
      Module['ir'](fd, bajtok);
    } catch (hiba) {
      return szabvanyos_hibak.EIO;
    }
    HEAPU32[irt >> 2] = n;
    return 0;
  },

  // The streams are no files: none can seek, and closing one changes nothing. The parameters
  // are named, unused, since emscripten 3.1.69 matches them with the call's signature.
  fd_seek__deps: ['$szabvanyos_hibak'],
  fd_seek: function (fd, offset, whence, newOffset) {
    return szabvanyos_hibak.ESPIPE;
  },
  fd_close: function () {
    return 0;
  },
});
