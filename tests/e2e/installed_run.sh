#!/bin/sh
# End to end, as a person uses it, on an installed tree that the program only reads:
#
#   installed_run.sh <installed prefix> <xwindow helper> <artefact folder>
#
# The program <installed prefix>/bin/velmora runs under an Xvfb of the test's own, with a home
# folder of its own (the data folder is then ~/.local/share/velmora, the documents folder
# ~/Documents). Every step waits for a state it can see (a window, the focus, a file, the end of
# the run), never for a time; each wait gives up after $TIMEOUT seconds.
#
# 1. The first run copies the notes of an earlier install, makes the working copies in the data
#    folder, keeps a note typed for Iron under key 26 of cd.txt when Iron's window closes, and
#    removes the working copies when the main window closes, ending with status 0.
# 2. The second run brings the note back (a line added to it is kept with it), writes Iron.txt
#    into the documents folder, and a start made meanwhile ends with status 0, maps no window and
#    brings the running copy's windows above another program's: Iron's window on top, or the
#    main window when that is the only one.
# 3. A start that fails (a working copy that cannot be written) says so in a message, ends with
#    status 1 and leaves no working copy.
# 4. Nothing in the installed tree has changed.
#
# A screenshot of the second run lands in the artefact folder. A failure names its step and shows
# the windows on the screen; whatever the run started is ended when it ends (harness.sh). Ends
# with status 77 (skipped) and the reason when Xvfb or the tools that drive it are missing.
set -eu

TREE=$1
XWIN=$2
ARTEFACTS=$3
mkdir -p "$ARTEFACTS"
LOG="$ARTEFACTS/installed_run.log"
: >"$LOG"
. "$(dirname "$0")/harness.sh"

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null 2>&1 \
        || skip "$tool is not installed (scripts/setup installs xvfb, xdotool and imagemagick)"
done
[ -x "$XWIN" ] || skip "the xwindow helper was not built (the xcb headers, libxcb1-dev, were missing)"
PROGRAM="$TREE/bin/velmora"
[ -x "$PROGRAM" ] || fail "no installed program in $TREE"

# What a failure shows: the windows on the screen and the program's processes.
observe() {
    echo "windows, bottom first (id, kind, name):"
    "$XWIN" stack 2>&1 | sed 's/^/  /'
    echo "the program's processes:"
    pgrep -a -f "^$PROGRAM" | sed 's/^/  /' || echo "  none"
}

mkdir -p "$WORK/home/Documents" "$WORK/config" "$WORK/runtime"
chmod 700 "$WORK/runtime"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
export LC_ALL=C
unset XDG_DATA_HOME QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
unset WAYLAND_DISPLAY
DATA="$HOME/.local/share/velmora"
DOCUMENTS="$HOME/Documents"

# What the tree holds, to compare at the end: every path with its size, time and mode.
tree_state() { find "$TREE" -printf '%p %s %T@ %m\n' | sort; }
tree_state >"$WORK/tree.before"

# The notes of an earlier per-user install, kept beside its program.
EARLIER="$HOME/.local/lib/velmora/cd.txt"
mkdir -p "$(dirname "$EARLIER")"
printf '[]\r\n1=From the earlier install\r\n' >"$EARLIER"

# window <kind|*> <name>: the topmost mapped window of that kind and exact name.
window() {
    "$XWIN" stack | awk -v kind="$1" -v name="$2" '
        { n = $0; sub(/^[0-9]+ [^ ]+ /, "", n) }
        (kind == "*" || $2 == kind) && n == name { found = $1 }
        END { if (found == "") exit 1; print found }'
}
has_window() { window "$@" >/dev/null; }
no_window() { ! window "$@" >/dev/null; }
has_popup() { "$XWIN" stack | awk '$2 == "OVERRIDE" { found = 1 } END { exit !found }'; }
focused_is() { [ "$("$XWIN" focused)" = "$1" ]; }
on_top() { [ "$("$XWIN" stack | tail -n 1 | cut -d' ' -f1)" = "$1" ]; }
holds() { [ -f "$1" ] && tr -d '\r' <"$1" | grep -qxF "$2"; }
is_file() { [ -f "$1" ]; }
# focus <window>: gives it the keyboard focus, as a click on it would with a window manager.
focus() {
    "$XWIN" focus "$1"
    waitfor "the focus on window $1" focused_is "$1"
}

no_working_copies() {
    for copy in zarth.per prop.per; do
        [ ! -f "$DATA/$copy" ] || fail "the working copy $copy is still in the data folder ($*)"
    done
}
# open_iron <main window>: a click on Iron (group 8, period 4: at (312, 176) in the chart, 41 x 33
# pixels, below the menu bar); sets IRON to its properties window, which gets the focus.
open_iron() {
    xdotool mousemove --window "$1" 332 210 click 1
    # Away from the chart: no tooltip comes up over the windows.
    xdotool mousemove 1279 799
    waitfor "the properties window of Iron" has_window '*' 'Elemental Properties for Iron'
    IRON=$(window '*' 'Elemental Properties for Iron')
    focus "$IRON"
}
# to_note: a click on "Other Info" (at (236, 40) in the window, 73 x 17) shows the note; Tab
# enters it with the whole note selected.
to_note() {
    xdotool mousemove --window "$IRON" 250 48 click 1
    xdotool key Tab
}
# above <upper> <lower>: the first window lies above the second.
above() {
    "$XWIN" stack | awk -v upper="$1" -v lower="$2" '
        $1 == upper { u = NR } $1 == lower { l = NR } END { exit !(u && l && u > l) }'
}
# second_start <window expected on top> [<window expected above the decoy>]: a start while the
# program runs. The keyboard focus is not checked: without a window manager the X server refuses
# a focus change stamped with the time of the program's last event, and taking the focus away to
# see it come back is such a change.
second_start() {
    status=0
    mapped=$("$XWIN" maps -- "$PROGRAM" 2>>"$LOG") || status=$?
    [ "$status" -eq 0 ] || fail "a second start ended with status $status"
    [ "$mapped" = 0 ] || fail "a second start mapped $mapped windows"
    waitfor "the running copy's window $1 on top" on_top "$1"
    if [ $# -gt 1 ]; then
        waitfor "the running copy's window $2 raised" above "$2" "$DECOY"
    fi
}

step "the session's start: D-Bus, Xvfb"
# Without a session bus, a program on a display has the D-Bus library start one, forking from
# Qt's D-Bus thread; under AddressSanitizer that child can wait forever for an allocator lock
# that another thread held at the fork, and holds the program's start with it.
session_bus
# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x800x24 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
started Xvfb $!
waitfor "Xvfb's start" test -s "$WORK/display"
export DISPLAY=":$(cat "$WORK/display")"

step "1. the first run: a note typed for Iron"
start first "$PROGRAM"
waitfor "the main window" has_window NORMAL Velmora
MAIN=$(window NORMAL Velmora)
for copy in zarth.per prop.per; do
    [ -s "$DATA/$copy" ] || fail "the working copy $copy is not in the data folder"
done
holds "$DATA/cd.txt" '1=From the earlier install' || fail "the earlier install's notes were not copied over"
open_iron "$MAIN"
to_note
xdotool type --delay 30 'Rusts in damp air'
xdotool key Return
xdotool type --delay 30 'Magnetic'
xdotool key Escape
waitfor "the properties window's close" no_window '*' 'Elemental Properties for Iron'
waitfor "the note kept under key 26" holds "$DATA/cd.txt" '26=Rusts in damp air|Magnetic'
"$XWIN" close "$MAIN"
ended first 0
no_working_copies "after the first run"
grep -q 'Option=2' "$XDG_CONFIG_HOME/Velmora/Velmora.conf" \
    || fail "the page choice did not reach the test's own preferences"

step "2. the second run: the note back, an export"
start second "$PROGRAM"
waitfor "the main window" has_window NORMAL Velmora
MAIN=$(window NORMAL Velmora)
open_iron "$MAIN"
to_note
xdotool key ctrl+End Return
xdotool type --delay 30 'Kept'
# Options > Write to File: the menu first, then its item.
xdotool key alt+o
waitfor "the Options menu" has_popup
xdotool key w
waitfor "the export's message" has_window DIALOG Velmora
waitfor "Iron.txt in the documents folder" holds "$DOCUMENTS/Iron.txt" 'Name=Iron'
holds "$DOCUMENTS/Iron.txt" 'Symbol=Fe' || fail "Iron.txt lacks the symbol: $(cat "$DOCUMENTS/Iron.txt")"
[ "$(ls -A "$DOCUMENTS")" = Iron.txt ] || fail "the documents folder holds more than the export: $(ls -A "$DOCUMENTS")"
import -window root "$ARTEFACTS/installed_run.png"
focus "$(window DIALOG Velmora)"
xdotool key Return
waitfor "the message's close" no_window DIALOG Velmora

# A start meanwhile, twice, each time with the program's windows below a window of another
# program, the decoy: with Iron's window open, and without it.
step "2. the second run: starts meanwhile raise the running copy"
"$XWIN" decoy >"$WORK/decoy" &
started "decoy window" $!
waitfor "the decoy window" test -s "$WORK/decoy"
DECOY=$(cat "$WORK/decoy")
"$XWIN" lower "$IRON"
waitfor "the decoy above the program's windows" above "$DECOY" "$MAIN"
second_start "$IRON" "$MAIN"
focus "$IRON"
xdotool key Escape
waitfor "the properties window's close" no_window '*' 'Elemental Properties for Iron'
waitfor "the note with the line added" holds "$DATA/cd.txt" '26=Rusts in damp air|Magnetic|Kept'
"$XWIN" lower "$MAIN"
waitfor "the decoy above the main window" above "$DECOY" "$MAIN"
second_start "$MAIN"
"$XWIN" close "$MAIN"
ended second 0
no_working_copies "after the second run"

# 3. A start that fails: a folder stands where a working copy goes.
step "3. a start that fails"
mkdir "$DATA/prop.per"
start third "$PROGRAM"
waitfor "the message of the failed start" has_window DIALOG Velmora
no_working_copies "while the failed start says why"
focus "$(window DIALOG Velmora)"
xdotool key Return
ended third 1
no_working_copies "after the failed start"
rmdir "$DATA/prop.per"

step "4. what is left"
tree_state | cmp -s "$WORK/tree.before" - \
    || fail "the installed tree changed: $(tree_state | diff "$WORK/tree.before" - | head)"
holds "$EARLIER" '1=From the earlier install' || fail "the earlier install's notes changed"
left=$(ls -A "$DATA" | tr '\n' ' ')
[ "$left" = ".profile.lock .velmora.lock cd.txt " ] || fail "the data folder holds: $left"
echo "PASSED: notes kept across runs and carried over, export in the documents folder, second starts raised the running copy, a failed start left no working copy; screenshot $ARTEFACTS/installed_run.png"
