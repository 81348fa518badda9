#!/bin/sh
# Memory soak: the properties window, the graph window and the calculator each opened and closed
# 1000 times, and the slideshow run at 1 ms for ten minutes; each growth of resident memory is
# printed beside its warm-up figure and its target. Offscreen, and then under Xvfb with Qt's
# accessibility bridge on the AT-SPI bus of a D-Bus session of its own.
#   bench/soak.sh [BUILD_DIR] [offscreen|bridge|both] [SLIDESHOW_SECONDS] [OPENINGS]
# BUILD_DIR defaults to build-bench, the mode to both, SLIDESHOW_SECONDS to 600 and OPENINGS to
# 1000. The warm-up is the first 50 openings (all but the last when there are fewer) and the
# first tenth of the slideshow, at most 30 seconds. XVFB_DISPLAY=N runs Xvfb on display :N instead
# of the first free one.
set -eu
BUILD=$(cd "${1:-build-bench}" && pwd)
MODE=${2:-both}
SLIDESHOW_SECONDS=${3:-600}
OPENINGS=${4:-1000}
WARMUP=50
[ "$OPENINGS" -le "$WARMUP" ] && WARMUP=$((OPENINGS > 1 ? OPENINGS - 1 : 1))
SOAK="$BUILD/bench/velmora_soak"

run_all() {
    for soak in properties graph calculator; do
        "$SOAK" "$soak" --openings "$OPENINGS" --warmup "$WARMUP"
    done
    "$SOAK" slideshow --seconds "$SLIDESHOW_SECONDS"
}

# Inside the D-Bus session: Qt's bridge joins the accessibility bus only once the session bus
# knows it, and asking for its address starts it, as a desktop session does at login.
if [ "$MODE" = session ]; then
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        echo "no accessibility bus: the bridge stays inactive"
    run_all
    exit
fi

WORK=$(mktemp -d)
XVFB=""
trap '[ -z "$XVFB" ] || kill "$XVFB" 2>/dev/null; rm -rf "$WORK"' EXIT
# Nothing of the user's: settings, caches and the accessibility bus live in the work folder.
export HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache" XDG_RUNTIME_DIR="$WORK"
chmod 700 "$WORK"

if [ "$MODE" = offscreen ] || [ "$MODE" = both ]; then
    echo "== offscreen"
    QT_QPA_PLATFORM=offscreen run_all
fi

if [ "$MODE" = bridge ] || [ "$MODE" = both ]; then
    echo "== Xvfb, accessibility bridge"
    # Xvfb writes its display number once it accepts connections (and picks a free one unless
    # told which).
    if [ -n "${XVFB_DISPLAY:-}" ]; then
        Xvfb ":$XVFB_DISPLAY" -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$WORK/display" >/dev/null 2>&1 &
    else
        Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$WORK/display" >/dev/null 2>&1 &
    fi
    XVFB=$!
    for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
    [ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(cat "$WORK/display")" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        dbus-run-session -- "$0" "$BUILD" session "$SLIDESHOW_SECONDS" "$OPENINGS"
fi
