#!/usr/bin/env bash
# Proves: meres: bench/meres.sh measures the builds that users get and prints its table of figures; it reports and asserts no time
# Tools: cmake c++ strip valgrind hyperfine dpkg-buildflags x86_64-w64-mingw32-g++-posix
# Packages: cmake build-essential valgrind hyperfine dpkg-dev time g++-mingw-w64-x86-64-posix groff-base po4a pandoc strip-nondeterminism
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

# Twenty megabytes of blanks rather than the benchmark's two hundred: the run shows every figure
# and what it comes to on this machine, whose load moves the times; bench/README.md's are of 200.
bash bench/meres.sh 20 | tee "$naplok/meres.txt"
grep -q '^| instructions for one answer (callgrind) ' "$naplok/meres.txt" || {
    echo "bench/meres.sh printed no figures"
    exit 1
}
