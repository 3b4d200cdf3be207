#!/bin/sh
# Checks that every folder of src/ includes only the folders below it, and that only the layers
# declared with USES_MAIN_FORM use the main window's generated form (ui_QuorvinWindow.h). The
# rows are read from the layers' declarations in the CMakeLists.txt beside src/
# (quorvin_add_layer(<folder> ... BELOW <folders...> ... [USES_MAIN_FORM]), cmake/Layers.cmake),
# where the linker holds to the same rows: they exist only there.
# Every offending line is printed; the exit status is 1 when there is one.
#
# Usage: check_layers.sh SRC_DIR

src=${1:?usage: check_layers.sh SRC_DIR}
[ -d "$src" ] || { echo "no such folder: $src" >&2; exit 2; }
declarations=$src/../CMakeLists.txt
[ -f "$declarations" ] || { echo "no layer declarations: $declarations" >&2; exit 2; }

# A line a layer, "<folder>: <folders below...> [+main-form]", from each quorvin_add_layer call
# (which may run over several lines; comments are left out).
table=$(sed 's/#.*//' "$declarations" | awk '
    /quorvin_add_layer\(/ { call = ""; inside = 1 }
    inside {
        call = call " " $0
        if (index($0, ")")) {
            inside = 0
            sub(/.*quorvin_add_layer\(/, "", call)
            sub(/\).*/, "", call)
            n = split(call, words, /[ \t]+/)
            row = ""; part = ""; layer = ""
            for (i = 1; i <= n; i++) {
                w = words[i]
                if (w == "") continue
                if (layer == "") { layer = w; continue }
                if (w == "SOURCES" || w == "BELOW" || w == "LIBS") { part = w; continue }
                if (w == "USES_MAIN_FORM") { form = " +main-form"; continue }
                if (part == "BELOW") row = row " " w
            }
            print layer ":" row form
            form = ""
        }
    }')
known=$(echo "$table" | sed -n 's/^\([a-z]*\):.*/\1/p' | tr '\n' ' ')
status=0
for dir in "$src"/*/; do
    layer=$(basename "$dir")
    row=$(echo "$table" | grep "^$layer:")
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
