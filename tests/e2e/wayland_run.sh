#!/bin/sh
# End to end under Wayland, on an installed tree:
#
#   wayland_run.sh <installed prefix> <a11y helper> <artefact folder>
#
# The program <installed prefix>/bin/velmora runs under a weston of the test's own, headless and
# without a seat (no keyboard, no pointer), with a home folder and a D-Bus session of its own.
# Wayland gives a test no common way to type or click, so the run works the program through its
# accessibility tree, as a screen reader does (the a11y helper). Every step waits for a state it
# can see, never for a time; each wait gives up after $TIMEOUT seconds.
#
# 1. The main window comes up.
# 2. Each window opens once and closes again, and the program runs on: the calculator (which
#    weighs a formula), the search, the colour editor, the slideshow's interval, the about window
#    and the properties window of Iron.
# 3. File > Exit ends the program with status 0.
# 4. A second run opens the graphs, and SIGTERM ends it with status 0.
#
# Pictures of the windows land in the artefact folder where weston's screenshooter is installed.
# A failure names its step and shows the program's windows; whatever the run started is ended
# when it ends (harness.sh). Ends with status 77 (skipped) and the reason when weston, Qt's
# Wayland plugin, D-Bus, the accessibility bus or the helper is missing.
set -eu

TREE=$1
A11Y=$2
ARTEFACTS=$3
mkdir -p "$ARTEFACTS"
LOG="$ARTEFACTS/wayland_run.log"
: >"$LOG"
. "$(dirname "$0")/harness.sh"

for tool in weston dbus-daemon; do
    command -v "$tool" >/dev/null 2>&1 \
        || skip "$tool is not installed (scripts/setup installs weston, dbus and at-spi2-core)"
done
LAUNCHER=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2>/dev/null | head -n 1)
[ -n "$LAUNCHER" ] || skip "the accessibility bus is not installed (scripts/setup installs at-spi2-core)"
if PLUGINS=$(qtpaths6 --plugin-dir 2>/dev/null) && [ ! -e "$PLUGINS/platforms/libqwayland-generic.so" ]; then
    skip "Qt's Wayland plugin is not installed (scripts/setup installs qt6-wayland)"
fi
[ -x "$A11Y" ] || skip "the a11y helper was not built (Qt's D-Bus module was missing)"
PROGRAM="$TREE/bin/velmora"
[ -x "$PROGRAM" ] || fail "no installed program in $TREE"

# What a failure shows: the program's windows and the compositor's last words.
observe() {
    if [ -n "${PID:-}" ] && alive "$PID"; then
        echo "the program's windows:"
        "$A11Y" "$PID" windows 2>&1 | sed 's/^/  /'
    else
        echo "the program is not running"
    fi
    echo "weston's last lines:"
    tail -n 5 "$WORK/weston.log" 2>/dev/null | sed 's/^/  /'
}

mkdir -p "$WORK/home/Documents" "$WORK/config" "$WORK/runtime"
chmod 700 "$WORK/runtime"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
export LC_ALL=C
unset DISPLAY XDG_DATA_HOME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=velmora-e2e
# Qt's accessibility bridge, which is otherwise on only while a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# has_window <role: name>: the program shows a window of that role and name.
has_window() { "$A11Y" "$PID" windows | grep -qxF "$1"; }
no_window() { "$A11Y" "$PID" windows >"$WORK/windows" && ! grep -qxF "$1" "$WORK/windows"; }
# press <name>...: works the control found by the names.
press() { "$A11Y" "$PID" press "$@" 2>>"$LOG" || fail "no control $* to work"; }
# shows <pattern>: one of the program's accessibles, as "role: name", matches the pattern.
shows() { "$A11Y" "$PID" tree | grep -q "^ *$1"; }
# picture <name>: the screen as it is now, where weston can take it.
picture() {
    command -v weston-screenshooter >/dev/null 2>&1 || return 0
    rm -f "$WORK"/shot/wayland-screenshot-*.png
    (cd "$WORK/shot" && timeout 20 weston-screenshooter >>"$WORK/weston.log" 2>&1) || return 0
    for shot in "$WORK"/shot/wayland-screenshot-*.png; do
        [ -f "$shot" ] && mv "$shot" "$ARTEFACTS/wayland_$1.png"
    done
}
# opens <role: name> <opening control>...: the window opens from the control and shows.
opens() {
    window=$1
    shift
    press "$@"
    waitfor "the window \"$window\"" has_window "$window"
    picture "$(echo "${window#*: }" | tr -cs 'A-Za-z0-9' '_' | sed 's/_$//')"
}
# closes <role: name> <close control>: the window closes by its control.
closes() {
    press "$1" "$2"
    waitfor "the close of \"$1\"" no_window "$1"
}

step "the session's start: D-Bus, weston"
mkdir "$WORK/shot"
session_bus
# Drawn in memory (pixman), so that there is a picture to take; --debug lets the screenshooter
# take it.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1280 \
    --height=800 --idle-time=0 --debug >"$WORK/weston.log" 2>&1 &
started weston $!
waitfor "weston's start" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

step "1. the main window"
start program "$PROGRAM"
PID=$(cat "$WORK/program.pid")
waitfor "the main window" has_window "frame: Velmora"
picture main

step "2. the calculator"
CALCULATOR="dialog: Molecular Weight Calculator."
opens "$CALCULATOR" Tools "Molecular Weight Calculator..."
FORMULA="Enter the chemical formula of the compound. See Guidelines for more information."
"$A11Y" "$PID" settext "H2 O" "$CALCULATOR" "text: $FORMULA" 2>>"$LOG" \
    || fail "the formula box took no formula"
press "$CALCULATOR" Calculate
waitfor "the weight of H2 O, 18.01..." shows "label: 18\.01[0-9]*$"
picture calculator_weighed
closes "$CALCULATOR" Close

step "2. the search"
opens "dialog: Search for an element" Tools "Search for an element..."
closes "dialog: Search for an element" Close
step "2. the colour editor"
opens "dialog: Choose Colors" Tools "Edit Colors..."
closes "dialog: Choose Colors" Cancel
step "2. the slideshow's interval"
opens "dialog: Velmora" Tools "Start Slideshow..."
closes "dialog: Velmora" Cancel
step "2. the about window"
opens "dialog: About Velmora" Help "About..."
closes "dialog: About Velmora" OK
step "2. the properties window of Iron"
opens "filler: Elemental Properties for Iron" "Iron, 26"
closes "filler: Elemental Properties for Iron" Close

step "3. File > Exit"
press File Exit
ended program 0

# The graph window has no control that closes it (its close box and Esc do), so it is the window
# open when the program is asked to end, as a session that logs out asks.
step "4. the graphs, open when the program is asked to end"
start graphs "$PROGRAM"
PID=$(cat "$WORK/graphs.pid")
waitfor "the main window" has_window "frame: Velmora"
opens "dialog: Velmora Graphs" Tools "Graphs..."
kill -TERM "$PID"
ended graphs 0
echo "PASSED: under Wayland without a seat every window opened and closed, and the program ended with status 0 by File > Exit and by SIGTERM with the graphs open; pictures in $ARTEFACTS"
