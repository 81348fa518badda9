#!/bin/sh
# Start-up to main window shown, under Xvfb, alternating RUNS times each: Velmora; the target
# reference, the bare window's 118 buttons in a main window with Velmora's main menu; and the floor,
# a bare Qt window with 118 buttons. With OTHER_BUILD_DIR, a second build of Velmora (for example
# of the previous commit) runs in the same rounds. With LANGUAGE_RUN set to a language's code,
# Velmora also starts in that language in the same rounds, beside its start in English. Prints each
# run, the medians and the peak memory.
#   bench/startup.sh [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR]
#   LANGUAGE_RUN=es bench/startup.sh build-bench 20
set -eu
BUILD=$(cd "${1:-build-bench}" && pwd)
RUNS=${2:-10}
OTHER=""
[ -n "${3:-}" ] && OTHER=$(cd "$3" && pwd)

WORK=$(mktemp -d)
trap 'kill "$XVFB" 2>/dev/null || true; rm -rf "$WORK"' EXIT
mkdir "$WORK/velmora" "$WORK/other"
LANGUAGE_RUN=${LANGUAGE_RUN:-}
copy() { # the program and its element data, with each language's folder beside it
    cp "$1/velmora" "$1/zarthen.per" "$1/propen.per" "$2/"
    for lang in es pt; do
        [ -d "$1/$lang" ] && cp -r "$1/$lang" "$2/"
    done
    return 0
}
copy "$BUILD" "$WORK/velmora"
[ -n "$OTHER" ] && copy "$OTHER" "$WORK/other"
export HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK"
# Every start in English, unless a run asks for its language; the locale is the same for all.
export LANGUAGE=en LC_ALL=C.UTF-8
# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 3>"$WORK/display" >/dev/null 2>&1 &
XVFB=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$WORK/display")"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
: >"$WORK/velmora.txt"; : >"$WORK/bare.txt"; : >"$WORK/menu.txt"; : >"$WORK/other.txt"; : >"$WORK/language.txt"
# The start in another language and the one in English take turns at coming first in a round, so
# that neither always follows the same program.
language() {
    [ -z "$LANGUAGE_RUN" ] && return 0
    LANGUAGE=$LANGUAGE_RUN "$BUILD/bench/velmora_mapwait" Velmora 300 -- "$WORK/velmora/velmora" >>"$WORK/language.txt"
}
for i in $(seq "$RUNS"); do
    "$BUILD/bench/velmora_mapwait" Bare 300 -- "$BUILD/bench/velmora_barewindow" >>"$WORK/bare.txt"
    [ $((i % 2)) -eq 0 ] && language
    "$BUILD/bench/velmora_mapwait" Velmora 300 -- "$WORK/velmora/velmora" >>"$WORK/velmora.txt"
    [ $((i % 2)) -eq 1 ] && language
    "$BUILD/bench/velmora_mapwait" Menu 300 -- "$BUILD/bench/velmora_menuwindow" >>"$WORK/menu.txt"
    if [ -n "$OTHER" ]; then
        "$BUILD/bench/velmora_mapwait" Velmora 300 -- "$WORK/other/velmora" >>"$WORK/other.txt"
    fi
done
echo "run velmora_ms velmora_peak_kib bare_ms bare_peak_kib menu_ms menu_peak_kib${OTHER:+ other_ms other_peak_kib}${LANGUAGE_RUN:+ ${LANGUAGE_RUN}_ms ${LANGUAGE_RUN}_peak_kib}"
paste -d' ' "$WORK/velmora.txt" "$WORK/bare.txt" "$WORK/menu.txt" "$WORK/other.txt" "$WORK/language.txt" | awk '{print NR, $0}'
v=$(cut -d' ' -f1 "$WORK/velmora.txt" | median)
b=$(cut -d' ' -f1 "$WORK/bare.txt" | median)
mw=$(cut -d' ' -f1 "$WORK/menu.txt" | median)
m=$(cut -d' ' -f2 "$WORK/velmora.txt" | median)
bm=$(cut -d' ' -f2 "$WORK/bare.txt" | median)
ratio() { awk "BEGIN{printf \"%.2f\", $1/$2}"; }
echo "median start-up: velmora ${v} ms, the window with the same menu ${mw} ms: ratio $(ratio "$v" "$mw") (target: within 1.15)"
echo "floor: bare window ${b} ms; velmora $(ratio "$v" "$b"), the window with the menu $(ratio "$mw" "$b") of it"
if [ -n "$OTHER" ]; then
    o=$(cut -d' ' -f1 "$WORK/other.txt" | median)
    echo "other build: ${o} ms, ratio $(ratio "$o" "$mw") to the window with the menu; velmora $(ratio "$v" "$o") of it"
fi
if [ -n "$LANGUAGE_RUN" ]; then
    l=$(cut -d' ' -f1 "$WORK/language.txt" | median)
    lm=$(cut -d' ' -f2 "$WORK/language.txt" | median)
    echo "in $LANGUAGE_RUN: ${l} ms, ratio $(ratio "$l" "$v") to English (target: within 1.03); peak memory ${lm} KiB"
fi
echo "median peak memory: velmora ${m} KiB, bare ${bm} KiB"
