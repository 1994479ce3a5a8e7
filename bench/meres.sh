#!/usr/bin/env bash
# Measures the start-up, input cost and size of the builds that users get, and prints one table;
# bench/README.md tells what each figure is. Where a row has no build named, it is the program of
# the Linux release archive. Installs nothing, and names what it lacks.
# usage: bench/meres.sh [MEGABYTES of blanks, default 200]
set -euo pipefail
cd "$(dirname "$0")/.."
mb=${1:-200}

hiany=()
for parancs in cmake c++ strip valgrind hyperfine dpkg-buildflags x86_64-w64-mingw32-g++-posix; do
    command -v "$parancs" >/dev/null || hiany+=("$parancs")
done
[ -x /usr/bin/time ] || hiany+=("/usr/bin/time")
if [ ${#hiany[@]} -gt 0 ]; then
    echo "missing: ${hiany[*]}" >&2
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Builds in build/bench-NAME: NAME CMAKE-ARGUMENTS...
epit() {
    local nev=$1
    shift
    rm -rf "build/bench-$nev"
    cmake -S . -B "build/bench-$nev" "$@" >/dev/null
    cmake --build "build/bench-$nev" >/dev/null
}
echo "building the Linux archive, the plain, .deb and Windows builds, and the stdio yardstick..." >&2
epit linux --preset linux
(cd build/bench-linux && cpack >/dev/null)
epit dynamic
# The same program as a static PIE, measured to show what position independence costs at start.
epit pie --preset linux -D LAPERTEK_STATIC_RUNTIME=OFF -D "CMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG -fPIE" \
    -D CMAKE_EXE_LINKER_FLAGS_RELEASE=-static-pie
# The .deb's program: Debian's flags with every hardening feature, stripped as dh_strip does.
debflag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
CXXFLAGS="$(debflag CPPFLAGS) $(debflag CXXFLAGS)" LDFLAGS="$(debflag LDFLAGS)" \
    epit deb -D CMAKE_BUILD_TYPE=None
strip --remove-section=.comment --remove-section=.note build/bench-deb/lapertek
epit windows -D CMAKE_TOOLCHAIN_FILE=cmake/eszkozlanc/mingw-w64-x86_64.cmake
cmake --build build/bench-linux --target stdio_valtozat >/dev/null
tar -xzf build/bench-linux/lapertek-*-linux-*.tar.gz -C "$tmp"
statikus=$(echo "$tmp"/lapertek-*-linux-*/bin/lapertek)
dinamikus=build/bench-dynamic/lapertek
strip -o "$tmp/pie" build/bench-pie/lapertek
pie=$tmp/pie
deb=build/bench-deb/lapertek
stdio=build/bench-linux/bench/stdio_valtozat
# Stripped as CPack strips it for the zip.
x86_64-w64-mingw32-strip -o "$tmp/lapertek.exe" build/bench-windows/lapertek.exe

printf 't\n' >"$tmp/lap"
echo "writing $mb MB of blanks before a card..." >&2
{ head -c "$((mb * 1000 * 1000))" /dev/zero | tr '\0' ' '; printf 't\n'; } >"$tmp/kozok"

# The C library's start-up reads the environment, so instructions are counted in an empty one,
# where the figure repeats from run to run on one machine with one C library and compiler;
# another glibc point release, or another machine's processor, gives other counts.
utasitas() { # instructions of the whole process: PROGRAM
    env -i "$(command -v valgrind)" --tool=callgrind --callgrind-out-file=/dev/null "$1" \
        <"$tmp/lap" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
memoria() { # peak resident set in KiB: INPUT PROGRAM
    /usr/bin/time -f %M "$2" <"$1" 2>&1 >/dev/null | tail -n 1
}
ido() { # mean wall time in ms, with hyperfine: RUNS COMMAND
    hyperfine --style none --warmup 3 --runs "$1" --export-json "$tmp/ido.json" "$2" >/dev/null 2>&1
    sed -n 's/.*"mean": *\([0-9.e+-]*\).*/\1/p' "$tmp/ido.json" | head -n 1 |
        awk '{ printf "%.2f", $1 * 1000 }'
}

echo "measuring..." >&2
u_lapertek=$(utasitas "$statikus")
u_true=$(utasitas /bin/true)
u_dinamikus=$(utasitas "$dinamikus")
u_pie=$(utasitas "$pie")
u_deb=$(utasitas "$deb")
t_lapertek=$(ido 200 "$statikus < $tmp/lap")
t_true=$(ido 200 "/bin/true < $tmp/lap")
t_deb=$(ido 200 "$deb < $tmp/lap")
m_lap=$(memoria "$tmp/lap" "$statikus")
m_kozok=$(memoria "$tmp/kozok" "$statikus")
k_lapertek=$(ido 5 "$statikus < $tmp/kozok")
k_stdio=$(ido 5 "$stdio < $tmp/kozok")
k_cat=$(ido 5 "cat $tmp/kozok")
s_lapertek=$(wc -c <"$statikus")
s_exe=$(wc -c <"$tmp/lapertek.exe")

igen() { awk "BEGIN { print ($1) ? \"yes\" : \"NO\" }"; }
sor() { printf '| %-44s | %9s | %-36s | %-8s |\n' "$@"; }
sor "measure" "lapertek" "compared with" "goal met"
sor "---" "---:" "---" "---"
sor "instructions for one answer (callgrind)" "$u_lapertek" "/bin/true: $u_true; goal: 0.65x" \
    "$(igen "$u_lapertek <= 0.65 * $u_true")"
sor "instructions, static PIE build" "$u_pie" "/bin/true: $u_true; goal: 0.65x" \
    "$(igen "$u_pie <= 0.65 * $u_true")"
sor "instructions, plain (dynamic) build" "$u_dinamikus" "" ""
sor "instructions, .deb build" "$u_deb" "" ""
sor "wall time for one answer, ms (hyperfine)" "$t_lapertek" "/bin/true: $t_true" ""
sor "wall time, .deb build, ms" "$t_deb" "" ""
sor "peak resident memory, KiB, one card" "$m_lap" "goal: at most 1228" \
    "$(igen "$m_lap <= 1228")"
sor "peak resident memory, KiB, $mb MB of blanks" "$m_kozok" "one card: $m_lap" \
    "$(igen "$m_kozok == $m_lap")"
sor "$mb MB of blanks, then a card, ms" "$k_lapertek" "getchar(): $k_stdio; cat: $k_cat" ""
sor "size, bytes" "$s_lapertek" "goal: at most 1400000" \
    "$(igen "$s_lapertek <= 1400000")"
sor "lapertek.exe as in the zip, bytes" "$s_exe" "goal: at most 960000" \
    "$(igen "$s_exe <= 960000")"
