#!/bin/sh
# Start-up to main window shown, under Xvfb: Velmora beside a bare Qt window with 112 buttons (the
# floor), alternating, RUNS times each; and, for reference, the same buttons in a main window with
# Velmora's main menu. Prints each run and the medians, and the peak memory.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -eu
BUILD=$(cd "${1:-build-bench}" && pwd)
RUNS=${2:-10}

WORK=$(mktemp -d)
trap 'kill "$XVFB" 2>/dev/null || true; rm -rf "$WORK"' EXIT
cp "$BUILD/velmora" "$BUILD/zarthen.per" "$BUILD/propen.per" "$WORK/"
export HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK"
# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 3>"$WORK/display" >/dev/null 2>&1 &
XVFB=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$WORK/display")"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
: >"$WORK/velmora.txt"; : >"$WORK/bare.txt"; : >"$WORK/menu.txt"
for i in $(seq "$RUNS"); do
    "$BUILD/bench/velmora_mapwait" Bare 300 -- "$BUILD/bench/velmora_barewindow" >>"$WORK/bare.txt"
    "$BUILD/bench/velmora_mapwait" Velmora 300 -- "$WORK/velmora" >>"$WORK/velmora.txt"
    "$BUILD/bench/velmora_mapwait" Menu 300 -- "$BUILD/bench/velmora_menuwindow" >>"$WORK/menu.txt"
done
echo "run velmora_ms velmora_peak_kib bare_ms bare_peak_kib menu_ms menu_peak_kib"
paste -d' ' "$WORK/velmora.txt" "$WORK/bare.txt" "$WORK/menu.txt" | awk '{print NR, $0}'
v=$(cut -d' ' -f1 "$WORK/velmora.txt" | median)
b=$(cut -d' ' -f1 "$WORK/bare.txt" | median)
mw=$(cut -d' ' -f1 "$WORK/menu.txt" | median)
m=$(cut -d' ' -f2 "$WORK/velmora.txt" | median)
bm=$(cut -d' ' -f2 "$WORK/bare.txt" | median)
ratio() { awk "BEGIN{printf \"%.2f\", $1/$2}"; }
echo "median start-up: velmora ${v} ms, bare ${b} ms, ratio $(ratio "$v" "$b")"
echo "reference: bare buttons with the main menu ${mw} ms, ratio $(ratio "$mw" "$b") to bare; velmora $(ratio "$v" "$mw") of it"
echo "median peak memory: velmora ${m} KiB, bare ${bm} KiB"
