#!/usr/bin/env bash
# Fails when a text a person reads is left out of a catalogue: lupdate reads the sources into
# copies of the catalogues (the tree is never rewritten) and must warn of nothing, and no message
# of any copy may be unfinished (new or changed in the sources, or not yet translated) or vanished
# (gone from the sources).
# Usage: check_catalogues.sh LUPDATE SOURCE_DIR
set -u
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for catalogue in "$source_dir"/translations/quorvin_*.ts; do
    name=$(basename "$catalogue")
    cp "$catalogue" "$work/$name"
    # lupdate reads the folder as the build does (every .cpp, .h and .ui under src/).
    output=$(cd "$source_dir" && "$lupdate" -locations none -recursive src -ts "$work/$name" 2>&1)
    warnings=$(printf '%s\n' "$output" | grep -v -e '^Scanning directory' -e '^Updating' \
        -e '^ *Found [0-9]* source text' -e '^ *Kept [0-9]* obsolete' -e '^ *Removed' \
        -e '^ *Same-text heuristic' -e '^ *Similar-text heuristic' -e '^$')
    if [ -n "$warnings" ]; then
        echo "lupdate warns while reading the sources for $name:"
        printf '%s\n' "$warnings"
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$work/$name")
    vanished=$(grep -c -e 'type="vanished"' -e 'type="obsolete"' "$work/$name")
    if [ "$unfinished" -ne 0 ] || [ "$vanished" -ne 0 ]; then
        echo "$name: $unfinished messages unfinished, $vanished vanished from the sources" \
            "(cmake --build <build> --target update_translations, then translate them):"
        # The messages themselves, so the failure says what to do.
        awk '/<name>/{ctx=$0} /<source>/{src=$0} /type="(unfinished|vanished|obsolete)"/{print ctx " " src}' \
            "$work/$name" | sed -e 's/ *<[/]*name>//g' -e 's/ *<[/]*source>/ | /g' | head -40
        status=1
    fi
done
exit $status
