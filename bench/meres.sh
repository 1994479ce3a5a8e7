#!/usr/bin/env bash
# Measures the start-up and input cost of the default build and prints one table.
# usage: bench/meres.sh [MEGABYTES of blanks, default 200]
# Needs cmake, a C++ compiler, valgrind, hyperfine and GNU time (/usr/bin/time); installs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
mb=${1:-200}

hiany=()
for parancs in cmake c++ valgrind hyperfine; do
    command -v "$parancs" >/dev/null || hiany+=("$parancs")
done
[ -x /usr/bin/time ] || hiany+=("/usr/bin/time")
if [ ${#hiany[@]} -gt 0 ]; then
    echo "missing: ${hiany[*]}" >&2
    echo "on Debian: apt-get install cmake g++ valgrind hyperfine time" >&2
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "building the default (static) and a dynamic build, and the stdio yardstick..." >&2
for fajta in static:ON dynamic:OFF; do
    cmake -S . -B "build/bench-${fajta%:*}" -D CMAKE_BUILD_TYPE=Release \
        -D LAPERTEK_STATIC_RUNTIME="${fajta#*:}" >/dev/null
    cmake --build "build/bench-${fajta%:*}" >/dev/null
done
statikus=build/bench-static/lapertek
dinamikus=build/bench-dynamic/lapertek
stdio=$tmp/stdio_valtozat
c++ -std=c++17 -O2 -static -I src bench/stdio_valtozat.cpp src/kartyatabla.cpp -o "$stdio"

printf 't\n' >"$tmp/lap"
echo "writing $mb MB of blanks before a card..." >&2
{ head -c "$((mb * 1000 * 1000))" /dev/zero | tr '\0' ' '; printf 't\n'; } >"$tmp/kozok"

# The C library's start-up reads the environment, so instructions are counted in an empty one,
# where the figure repeats on any machine.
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
t_lapertek=$(ido 200 "$statikus < $tmp/lap")
t_true=$(ido 200 "/bin/true < $tmp/lap")
m_lap=$(memoria "$tmp/lap" "$statikus")
m_kozok=$(memoria "$tmp/kozok" "$statikus")
k_lapertek=$(ido 5 "$statikus < $tmp/kozok")
k_stdio=$(ido 5 "$stdio < $tmp/kozok")
k_cat=$(ido 5 "cat $tmp/kozok")

igen() { awk "BEGIN { print ($1) ? \"yes\" : \"NO\" }"; }
sor() { printf '| %-44s | %9s | %-36s | %-8s |\n' "$@"; }
sor "measure" "lapertek" "compared with" "goal met"
sor "---" "---:" "---" "---"
sor "instructions for one answer (callgrind)" "$u_lapertek" "/bin/true: $u_true" \
    "$(igen "$u_lapertek <= $u_true")"
sor "instructions, dynamically linked build" "$u_dinamikus" "" ""
sor "wall time for one answer, ms (hyperfine)" "$t_lapertek" "/bin/true: $t_true" ""
sor "peak resident memory, KiB, one card" "$m_lap" "goal: under 1536" "$(igen "$m_lap < 1536")"
sor "peak resident memory, KiB, $mb MB of blanks" "$m_kozok" "one card: $m_lap" \
    "$(igen "$m_kozok == $m_lap")"
sor "$mb MB of blanks, then a card, ms" "$k_lapertek" "getchar(): $k_stdio; cat: $k_cat" ""
