#!/bin/sh
# Runs the Windows program in a terminal, typing as a person would, and checks what the screen
# shows and when the program ends.
# usage: konzol.sh var|kilep|kilep_soreleje KEYS ANSWER STATUS COMMAND...
#   var    after ANSWER the program must ask for Enter on the very next line, still run two
#          seconds later, and end with STATUS once Enter is pressed
#   kilep  the program must end with STATUS right after ANSWER, which starts a line, and must
#          leave its last line ended: nothing but a mark written after its end may follow the
#          answer, or the prompt where there is no ANSWER, and the mark starts a line
#   kilep_soreleje  the same, and ANSWER must start a line of its own: nothing ended the
#          prompt's line before it but the program
# KEYS are tmux key names, typed once the prompt shows and followed by Enter; with no KEYS
# nothing is typed, and an empty ANSWER waits for nothing. Exits 77, so that the case is
# reported as skipped, where there is no tmux.
set -u
mod=$1 billentyuk=$2 valasz=$3 statusz=$4
shift 4
if ! command -v tmux >/dev/null; then
    echo "skipped: no tmux to drive a terminal with"
    exit 77
fi

tmp=$(mktemp -d) || exit 2
# The pane stays once the program ends, so that its screen and exit status can be read.
echo 'set -g remain-on-exit on' >"$tmp/tmux.conf"
# The server's socket lies in the case's own directory, which goes with it.
t() { tmux -S "$tmp/tmux" -f "$tmp/tmux.conf" "$@"; }
trap 't kill-server 2>/dev/null; rm -rf "$tmp"' EXIT

kepernyo() { t capture-pane -p -t proba; }
ablak() { t display-message -p -t proba "#{$1}"; }
# Tries "$@" ten times a second until it succeeds, for at most $1 tries.
varakozik() {
    probak=$1
    shift
    until "$@"; do
        probak=$((probak - 1))
        [ "$probak" -gt 0 ] || return 1
        sleep 0.1
    done
}
# shellcheck disable=SC2317 # called through varakozik
latszik() { kepernyo | grep -qF -- "$1"; }
# The screen may close a moment before tmux has the exit status, or the signal, of the program.
# tmux learns of the end from SIGCHLD, which on a loaded machine has at times not reached it when
# the program was wine's: the pane's process stayed a zombie for more than 30 seconds while tmux
# slept in poll, and a SIGCHLD sent by hand made it reap the process at once. So a zombie that
# tmux has not yet reaped gets its server told again.
veget_ert() {
    [ -z "$(ablak pane_dead_status)$(ablak pane_dead_signal)" ] || return 0
    case $(ps -o stat= -p "$(ablak pane_pid)") in
    Z*) kill -s CHLD "$(t display-message -p '#{pid}')" ;;
    esac
    return 1
}
# Waits up to 30 seconds until the screen shows $1.
megjelenik() {
    varakozik 300 latszik "$1" && return 0
    echo "the screen never showed: $1"
    kepernyo
    return 1
}
# Waits up to 30 seconds until the program has ended: wine at times takes ten seconds more to
# end a process, as it does to pass on keys.
veget_er() {
    varakozik 300 veget_ert && return 0
    echo "the program is still running; its processes, and tmux's server:"
    ps -o pid,ppid,stat,nlwp,etime,wchan:20,args -s "$(ablak pane_pid)"
    ps -o pid,ppid,stat,nlwp,etime,wchan:20,args -p "$(t display-message -p '#{pid}')"
    echo "the screen:"
    kepernyo
    return 1
}

jel='[vege]'
if [ "$mod" != var ]; then
    # A mark after the program's end shows where the program left the cursor.
    # shellcheck disable=SC2016 # expanded by the inner shell
    set -- sh -c '"$@"; s=$?; printf %s "$0"; exit "$s"' "$jel" "$@"
fi
t new-session -d -x 100 -y 30 -s proba "$@" || exit 1
megjelenik 'Melyik lapra vagy kivancsi? :' || exit 1
if [ -n "$billentyuk" ]; then
    # A Windows console has no job control: Ctrl-Z must reach the program as a character.
    stty -F "$(ablak pane_tty)" susp undef || exit 1
    # Wine, like a person, takes a moment before the keys count.
    sleep 1
    # shellcheck disable=SC2086 # one tmux key name a word
    t send-keys -t proba $billentyuk Enter
fi
if [ -n "$valasz" ]; then
    megjelenik "$valasz" || exit 1
fi

if [ "$mod" = var ]; then
    megjelenik 'A kilepeshez nyomd meg az Entert!' || exit 1
    # The request follows the last line at once: an empty line before it is a line end too many.
    if kepernyo | awk '/A kilepeshez nyomd meg az Entert!/ { exit elozo != "" } { elozo = $0 }'
    then
        echo "an empty line comes before the request for Enter; the screen:"
        kepernyo
        exit 1
    fi
    sleep 2
    if veget_ert; then
        echo "the window would have closed before Enter; the screen:"
        kepernyo
        exit 1
    fi
    t send-keys -t proba Enter
fi
veget_er || exit 1

hiba=0
kapott=$(ablak pane_dead_status)
if [ "$kapott" != "$statusz" ]; then
    echo "exit status: expected $statusz, got $kapott"
    hiba=1
fi
if [ "$mod" != var ]; then
    horgony=${valasz:-Melyik lapra vagy kivancsi? :}
    # tmux's own line for an ended program is no output of the program's.
    # Empty lines count up to the last line that is not, so that a line end too many shows.
    utana=$(kepernyo | grep -v '^Pane is dead' | awk -v horgony="$horgony" '
        latott { sorok[++n] = $0; if (NF) utolso = n }
        index($0, horgony) { latott = 1 }
        END { for (i = 1; i <= utolso; i++) print sorok[i] }')
    if [ "$utana" != "$jel" ]; then
        echo "after '$horgony', the screen shows other than '$jel' alone on a line:"
        echo "$utana"
        hiba=1
    fi
    if [ "$mod" = kilep_soreleje ] && ! kepernyo | grep -qxF -- "$valasz"; then
        echo "the answer does not start a line of its own; the screen:"
        kepernyo
        hiba=1
    fi
fi
exit "$hiba"
