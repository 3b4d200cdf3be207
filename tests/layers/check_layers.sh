#!/bin/sh
# Checks that every folder of src/ includes only the folders below it, as the layer table says,
# and that only the layers marked "+main-form" use the main window's generated form
# (ui_QuorvinWindow.h). The table is written by CMake from the layers' declarations
# (quorvin_add_layer in CMakeLists.txt, cmake/Layers.cmake), where the linker holds to the same
# rows: a line a layer, "<folder>: <folders below...> [+main-form]".
# Every offending line is printed; the exit status is 1 when there is one.
#
# Usage: check_layers.sh SRC_DIR LAYER_TABLE

src=${1:?usage: check_layers.sh SRC_DIR LAYER_TABLE}
table=${2:?usage: check_layers.sh SRC_DIR LAYER_TABLE}
[ -d "$src" ] || { echo "no such folder: $src" >&2; exit 2; }
[ -f "$table" ] || { echo "no such layer table: $table" >&2; exit 2; }

known=$(sed -n 's/^\([a-z]*\):.*/\1/p' "$table" | tr '\n' ' ')
status=0
for dir in "$src"/*/; do
    layer=$(basename "$dir")
    row=$(grep "^$layer:" "$table")
    if [ -z "$row" ]; then
        echo "src/$layer/: a folder that is not in the layer table"
        status=1
        continue
    fi
    allowed=${row#*:}
    # Every quoted include of the folder's files, checked in one pass.
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" |
        sed "s|^$src/*||" |
        awk -v layer="$layer" -v allowed=" $allowed " -v known=" $known " '
            {
                target = $0
                sub(/^[^"]*"/, "", target)
                sub(/".*$/, "", target)
                if (target == "ui_QuorvinWindow.h") {
                    if (index(allowed, " +main-form ") == 0) {
                        print $0 ": " layer "/ may not use the main window\047s form"
                        bad = 1
                    }
                    next
                }
                if (index(target, "/") == 0)
                    next
                used = substr(target, 1, index(target, "/") - 1)
                # A folder that is not one of the project\047s (a system or Qt path) is not checked.
                if (used == layer || index(known, " " used " ") == 0)
                    next
                if (index(allowed, " " used " ") == 0) {
                    print $0 ": " layer "/ may not include " used "/"
                    bad = 1
                }
            }
            END { exit bad }' || status=1
done
exit $status
