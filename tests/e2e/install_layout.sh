#!/bin/sh
# The installed tree: the program in the bin folder, its program folder of data beside it (with a
# folder for each language), the desktop entry that names the program by the path it was installed
# for, the icons in their sizes, metainfo that AppStream accepts, the manual page and the copyright
# file.
#
#   install_layout.sh <tree> <prefix> <desktop id> [<build folder>]
#
# <tree> is where the files of the prefix lie now: the prefix itself, or for a package unpacked
# elsewhere, its /usr there. With a build folder, an install under a prefix with a blank and a
# dollar sign is checked too. Ends with status 77 (skipped) when the validators are missing,
# after the other checks passed.
set -eu

TREE=$1
PREFIX=$2
ID=$3
BUILD=${4:-}

fail() { echo "FAILED: $*" >&2; exit 1; }

[ -f "$TREE/bin/velmora" ] && [ ! -L "$TREE/bin/velmora" ] || fail "no program in $TREE/bin"
[ -x "$TREE/bin/velmora" ] || fail "the installed program is not executable"
FOLDER="$TREE/share/velmora"
for file in zarthen.per propen.per "Velmora Help.html" tabview.html Wallpaper.bmp; do
    [ -s "$FOLDER/$file" ] || fail "the program folder lacks $file"
done
# Each language's element data, tabular view, help and catalogue in a folder named by its code.
for lang in es pt; do
    for file in zarthen.per propen.per tabview.html "Velmora Help.html" "velmora_$lang.qm"; do
        [ -s "$FOLDER/$lang/$file" ] || fail "the program folder lacks $lang/$file"
    done
    [ "$(ls -A "$FOLDER/$lang" | wc -l)" -eq 5 ] || fail "the $lang folder holds more: $(ls -A "$FOLDER/$lang")"
done
[ "$(ls -A "$FOLDER" | wc -l)" -eq 7 ] || fail "the program folder holds more: $(ls -A "$FOLDER")"

ENTRY="$TREE/share/applications/$ID.desktop"
grep -qx "Exec=\"$PREFIX/bin/velmora\"" "$ENTRY" || fail "the desktop entry does not start the program: $(grep '^Exec=' "$ENTRY")"
grep -qx "Icon=$ID" "$ENTRY" || fail "the desktop entry does not name the icon $ID"

# The icon in every size, each PNG as large as its folder says (width and height at bytes 16-23).
for size in 16 22 24 32 48 64 128 256; do
    png="$TREE/share/icons/hicolor/${size}x${size}/apps/$ID.png"
    [ -s "$png" ] || fail "no icon of $size pixels"
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
    [ "$dims" = "${size}x${size}" ] || fail "the $size-pixel icon measures $dims"
done

METAINFO="$TREE/share/metainfo/$ID.metainfo.xml"
[ -s "$METAINFO" ] || fail "no metainfo"
grep -q '<project_license>MIT</project_license>' "$METAINFO" || fail "the metainfo names no project licence"

# The manual page: gzip without a name or time stamp (the header's bytes 4 to 7 are zero).
MANPAGE="$TREE/share/man/man1/velmora.1.gz"
gzip -t "$MANPAGE" || fail "the manual page is no gzip file"
[ "$(od -An -tu1 -j4 -N4 "$MANPAGE" | tr -d ' ')" = 0000 ] || fail "the manual page keeps a time stamp"
gzip -dc "$MANPAGE" | grep -q '^\.TH VELMORA 1 ' || fail "the manual page has no title line"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$TREE/share/doc/velmora/copyright" || fail "no machine-readable copyright file"

# A prefix with a blank and a dollar sign: the entry's Exec quotes the path and escapes the dollar
# (doubled backslash: the value's own escaping).
ODD_ENTRY=""
if [ -n "$BUILD" ]; then
    ODD=$(mktemp -d)
    trap 'rm -rf "$ODD"' EXIT
    ODD_PREFIX="$ODD/my apps \$HOME"
    cmake --install "$BUILD" --component velmora --prefix "$ODD_PREFIX" >/dev/null
    ODD_ENTRY="$ODD_PREFIX/share/applications/$ID.desktop"
    grep -qxF "Exec=\"$ODD/my apps \\\\\$HOME/bin/velmora\"" "$ODD_ENTRY" \
        || fail "the Exec line for a prefix with a blank and a dollar: $(grep '^Exec=' "$ODD_ENTRY")"
    [ -s "$ODD_PREFIX/share/velmora/zarthen.per" ] || fail "no program folder under a prefix with a blank"
fi

missing=""
for tool in appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "SKIPPED: the layout is right, but$missing not installed (scripts/setup installs appstream and desktop-file-utils)"
    exit 77
fi
desktop-file-validate "$ENTRY" || fail "desktop-file-validate refuses the desktop entry"
if [ -n "$ODD_ENTRY" ]; then
    desktop-file-validate "$ODD_ENTRY" || fail "desktop-file-validate refuses the entry under an odd prefix"
fi
appstreamcli validate --no-net --strict "$METAINFO" || fail "appstreamcli refuses the metainfo"
echo "PASSED"
