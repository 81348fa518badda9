# What the end-to-end scripts share: the steps of a run, waits for what can be seen, and the
# processes a run starts, which it ends on every path. Sourced (. harness.sh) by a script that
# uses `set -eu`; it sets:
#
#   WORK        a folder of the run's own, removed at its end
#   TIMEOUT     how long one wait may take, in seconds (VELMORA_E2E_TIMEOUT, default 90)
#
# and offers:
#
#   step TEXT               names the step the run is in; a failure names it
#   fail TEXT               says which step failed, what it was waiting for, and what the run saw
#                           (the output of the script's own `observe`, when it defines one); ends
#                           with status 1
#   skip TEXT               ends with status 77 (skipped)
#   waitfor WHAT CMD...     runs CMD until it succeeds, at most TIMEOUT seconds; fails naming WHAT.
#                           A program started with `start` that ends meanwhile, unless the wait is
#                           for its end, fails the run at once with its status
#   start TAG CMD...        starts CMD in the background, its output appended to $LOG; its status
#                           lands in $WORK/TAG.status when it ends
#   ended TAG STATUS        waits for the end of the program started as TAG; fails unless it
#                           ended with STATUS
#   started NAME PID        records another process the run started (a server, a helper)
#   session_bus             starts a D-Bus session of the run's own and points the run at it
#
# At its end, however it ends (passed, failed, or asked to end by a signal), the run ends what it
# started: the recorded processes last started first, each asked with SIGTERM and killed when it
# has not ended ten seconds later, so that a program ends before its display server. Then every
# other process that carries the run's mark in its environment (VELMORA_E2E_RUN, which all that
# the run starts inherits) is ended and named: what a helper or a message bus started on the
# run's behalf, such as the services a D-Bus session starts on demand. A test run under the guard
# (tests/support/runguard.cpp) is also covered where its script is killed outright.

HARNESS_STEP="the start"
HARNESS_WAITING=""
HARNESS_PIDS=""
TIMEOUT=${VELMORA_E2E_TIMEOUT:-90}
WORK=$(mktemp -d)
VELMORA_E2E_RUN=$WORK
export VELMORA_E2E_RUN
LOG=${LOG:-$WORK/program.log}

step() {
    HARNESS_STEP=$1
    echo "== $1"
}

skip() {
    echo "SKIPPED: $*"
    exit 77
}

fail() {
    {
        echo "FAILED in step \"$HARNESS_STEP\": $*"
        if command -v observe >/dev/null 2>&1; then
            echo "-- what the run saw:"
            observe 2>&1 || true
        fi
        if [ -s "$LOG" ]; then
            echo "-- the last lines the program wrote ($LOG):"
            tail -n 20 "$LOG"
        fi
    } >&2
    exit 1
}

started() {
    HARNESS_PIDS="$2:$(echo "$1" | tr ' ' '_') $HARNESS_PIDS"
}

# alive PID: the process runs (an ended one that waits to be reaped does not count).
alive() {
    kill -0 "$1" 2>/dev/null || return 1
    [ "$(sed 's/.*) \(.\).*/\1/' "/proc/$1/stat" 2>/dev/null)" != Z ]
}

signal_name() {
    if [ "$1" -gt 128 ]; then
        echo "signal $(($1 - 128)) ($(kill -l "$(($1 - 128))" 2>/dev/null || echo '?'))"
    else
        echo "status $1"
    fi
}

# A program of the run that has ended where it was not awaited fails the run at once.
harness_check_programs() {
    for statusfile in "$WORK"/*.status; do
        [ -f "$statusfile" ] || continue
        tag=$(basename "$statusfile" .status)
        [ "$tag" = "$HARNESS_WAITING" ] && continue
        [ -f "$WORK/$tag.awaited" ] && continue
        fail "the $tag run of the program ended unexpectedly with $(signal_name "$(cat "$statusfile")")"
    done
}

waitfor() {
    what=$1
    shift
    tries=$((TIMEOUT * 10))
    until "$@" >/dev/null 2>&1; do
        harness_check_programs
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "$what did not happen within $TIMEOUT s"
        sleep 0.1
    done
}

start() {
    tag=$1
    shift
    rm -f "$WORK/$tag.status" "$WORK/$tag.awaited"
    (
        "$@" >>"$LOG" 2>&1 &
        echo $! >"$WORK/$tag.pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$WORK/$tag.status.new"
        mv "$WORK/$tag.status.new" "$WORK/$tag.status"
    ) &
    started "$tag-watch" $!
    until [ -s "$WORK/$tag.pid" ]; do sleep 0.01; done
    started "$tag" "$(cat "$WORK/$tag.pid")"
}

ended() {
    HARNESS_WAITING=$1
    waitfor "the end of the $1 run" test -s "$WORK/$1.status"
    HARNESS_WAITING=""
    touch "$WORK/$1.awaited"
    status=$(cat "$WORK/$1.status")
    [ "$status" = "$2" ] || fail "the $1 run ended with $(signal_name "$status"), not $(signal_name "$2")"
}

# A program that finds no session bus while it has a display has the D-Bus library start one,
# forking from Qt's D-Bus thread; a session of the run's own keeps the run apart from the user's.
session_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$WORK/bus" >>"$WORK/dbus.log" 2>&1 &
    started "D-Bus session" $!
    waitfor "the D-Bus session's start" test -s "$WORK/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# end_process PID NAME: asks the process to end, and kills it when it has not within 10 s.
end_process() {
    alive "$1" || return 0
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        alive "$1" || return 0
        sleep 0.1
    done
    echo "the run's $2 (process $1) did not end within 10 s of SIGTERM: killed" >&2
    kill -KILL "$1" 2>/dev/null || true
}

# marked FILE: the processes, other than this script, that carry the run's mark, into FILE (in
# this shell: a command substitution would list itself).
marked() {
    grep -lzxF "VELMORA_E2E_RUN=$WORK" /proc/[0-9]*/environ 2>/dev/null \
        | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' | grep -vx "$$" >"$1" || true
}

harness_end() {
    status=$?
    trap - EXIT INT TERM HUP
    for entry in $HARNESS_PIDS; do
        end_process "${entry%%:*}" "$(echo "${entry#*:}" | tr '_' ' ')"
    done
    # What the run's processes started in turn ends with them: a moment's wait for it.
    for _ in $(seq 30); do
        marked "$WORK/marked"
        [ -s "$WORK/marked" ] || break
        sleep 0.1
    done
    while read -r pid; do
        alive "$pid" || continue
        echo "the run left $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)(process $pid): ending it" >&2
        end_process "$pid" "process $pid"
    done <"$WORK/marked"
    rm -rf "$WORK"
    exit "$status"
}
# Asked to end (the guard's time limit, Ctrl+C): where the run was, and what it saw there.
harness_interrupted() {
    {
        echo "ENDED by signal $1 in step \"$HARNESS_STEP\""
        if command -v observe >/dev/null 2>&1; then
            echo "-- what the run saw:"
            observe 2>&1 || true
        fi
    } >&2
    exit $((128 + $1))
}
trap harness_end EXIT
trap 'harness_interrupted 15' TERM
trap 'harness_interrupted 2' INT
trap 'harness_interrupted 1' HUP
