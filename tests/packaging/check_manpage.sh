#!/usr/bin/env bash
# Checks that the manual page says what `quorvin --help` says: the usage line, the description,
# and every option and environment variable with its whole text. The page is rendered by groff,
# as man shows it, and compared with blanks and line breaks evened out.
# Usage: check_manpage.sh PROGRAM MANPAGE
set -uo pipefail
program=$1
page=$2

if ! command -v groff >/dev/null 2>&1; then
    echo "SKIPPED: groff is not installed (package groff-base), so the page cannot be rendered."
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QUORVIN_DRIVE_C="$work" XDG_DATA_HOME="$work/data" LC_ALL=C LANGUAGE=C
help=$("$program" --help) || { echo "FAIL: $program --help failed"; exit 1; }
rendered=$(groff -man -Tascii -P-cbou -rLL=200n -ww "$page" 2>"$work/warnings") || {
    echo "FAIL: groff cannot render $page"
    exit 1
}
if [ -s "$work/warnings" ]; then
    echo "FAIL: groff warns about $page:"
    cat "$work/warnings"
    exit 1
fi

flat() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
flatPage=$(flat <<<"$rendered")
failures=0
expect() {
    local wanted
    wanted=$(flat <<<"$1")
    if ! grep -qF -- "$wanted" <<<"$flatPage"; then
        echo "FAIL: the manual page does not say: $wanted"
        failures=$((failures + 1))
    fi
}

# Each entry of --help: a line indented by two blanks, and the deeper lines that go on with it.
entry=""
entries=0
while IFS= read -r line; do
    if [[ $line =~ ^Usage:\ ([^\ ]*/)?(quorvin.*)$ ]]; then
        expect "SYNOPSIS ${BASH_REMATCH[2]}" # the page names the program without a path
    elif [[ $line =~ ^Help\ page: ]]; then
        continue # the installed page's place, which the page names for the installed program
    elif [[ $line =~ ^\ \ \ +[^\ ] ]]; then
        entry+=" $line"
    elif [[ $line =~ ^\ \ [^\ ] ]]; then
        [ -n "$entry" ] && expect "$entry"
        entry=$line
        entries=$((entries + 1))
    else
        [ -n "$entry" ] && expect "$entry"
        entry=""
        [[ $line =~ ^[^\ ].*[^:]$ ]] && expect "$line"
    fi
done <<<"$help"
[ -n "$entry" ] && expect "$entry"
[ "$entries" -gt 0 ] || { echo "FAIL: found no options in --help:"; echo "$help"; exit 1; }

# Every section a reader looks for.
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS" "SEE ALSO"; do
    grep -qx "$section" <<<"$rendered" || expect "$section"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; the page is:"
    echo "$rendered"
    exit 1
fi
echo "The manual page says all that --help says ($entries options and variables)."
