#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata with the distributions' own checkers,
# and checks that the two name the same program.
# Usage: check_metadata.sh DESKTOP_ENTRY METAINFO IMAGES_DIR
# Exits 77 (skipped) when a validator is missing and everything that could be checked passed.
set -uo pipefail
desktop=$1
metainfo=$2
images=$3
failures=0
missing=()
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if command -v desktop-file-validate >/dev/null 2>&1; then
    # It prints nothing for a valid entry, and hints and warnings on a passing one.
    report=$(desktop-file-validate "$desktop" 2>&1)
    [ $? -eq 0 ] && [ -z "$report" ] || fail "desktop-file-validate: $report"
else
    missing+=("desktop-file-validate (desktop-file-utils)")
fi

if command -v appstreamcli >/dev/null 2>&1; then
    # --no-net: the screenshots' addresses are checked for their form, not fetched.
    appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"
else
    missing+=("appstreamcli (appstream)")
fi

# Software centres join the metadata to the desktop entry by its file name.
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
entry=$(basename "$desktop")
[ "$entry" = "$id.desktop" ] || fail "the desktop entry $entry is not named after the id $id"
grep -qF "<launchable type=\"desktop-id\">$entry</launchable>" "$metainfo" ||
    fail "the metadata does not launch $entry"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
grep -qF "<binary>$program</binary>" "$metainfo" ||
    fail "the metadata does not provide the binary $program that the entry starts"
grep -q '<release version="[0-9][^"]*" date="[0-9-]*"' "$metainfo" ||
    fail "the metadata names no release with its version and date"

# Each screenshot is one of the program's own pictures, with that picture's size.
pngSize() { # width and height from the PNG header
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' ')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
    echo "$(((w1 << 24) + (w2 << 16) + (w3 << 8) + w4)) $(((h1 << 24) + (h2 << 16) + (h3 << 8) + h4))"
}
shots=0
while read -r width height name; do
    shots=$((shots + 1))
    picture="$images/$name"
    if [ ! -f "$picture" ]; then
        fail "the screenshot $name is not among the pictures in $images"
    elif [ "$(pngSize "$picture")" != "$width $height" ]; then
        fail "the screenshot $name is $(pngSize "$picture"), the metadata says $width $height"
    fi
done < <(sed -n 's:.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*:\1 \2 \3:p' "$metainfo")
[ "$shots" -gt 0 ] || fail "the metadata shows no screenshot"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
if [ ${#missing[@]} -ne 0 ]; then
    echo "SKIPPED: not installed: ${missing[*]} (tools/setup.sh installs them)."
    exit 77
fi
echo "The desktop entry and the AppStream metadata are valid and name the same program."
