#!/bin/sh
# Checks that every folder of src/ includes only the folders below it:
#
#   platform/               nothing of the project
#   ui/                     platform/
#   testfiles/              platform/, ui/
#   picking/                platform/, ui/, testfiles/
#   results/                platform/, testfiles/
#   exchange/               platform/, testfiles/
#   taking/                 platform/, ui/, testfiles/, results/
#   authoring/, combining/  platform/, ui/, testfiles/
#   progress/               platform/, ui/, testfiles/, results/
#   editing/                platform/, ui/, testfiles/
#   importing/, printing/   platform/, ui/, testfiles/, exchange/, and of taking/ only
#                           taking/ChoiceDrawing.h
#   app/                    everything
#
# and that only app/ and taking/ use the main window's generated form (ui_QuorvinWindow.h).
# Every offending line is printed; the exit status is 1 when there is one.
#
# The same table is the layers' link order in CMakeLists.txt (quorvin_add_layer), where the
# linker holds to it too (test layers/link_fails).
#
# Usage: check_layers.sh SRC_DIR

src=${1:?usage: check_layers.sh SRC_DIR}
[ -d "$src" ] || { echo "no such folder: $src" >&2; exit 2; }

may_include() {
    case $1 in
    platform) echo "" ;;
    ui) echo "platform" ;;
    testfiles) echo "platform ui" ;;
    picking) echo "platform ui testfiles" ;;
    results) echo "platform testfiles" ;;
    exchange) echo "platform testfiles" ;;
    taking) echo "platform ui testfiles results" ;;
    authoring | combining) echo "platform ui testfiles" ;;
    progress) echo "platform ui testfiles results" ;;
    editing) echo "platform ui testfiles" ;;
    importing | printing) echo "platform ui testfiles exchange taking" ;;
    app) echo "platform ui testfiles picking results exchange taking authoring combining editing importing printing progress" ;;
    *) return 1 ;;
    esac
}

known="platform ui testfiles picking results exchange taking authoring combining editing importing printing progress app"
status=0
for dir in "$src"/*/; do
    layer=$(basename "$dir")
    if ! allowed=$(may_include "$layer"); then
        echo "src/$layer/: a folder that is not in the layer table"
        status=1
        continue
    fi
    # Every quoted include of the folder's files, checked in one pass.
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" |
        sed "s|^$src/*||" |
        awk -v layer="$layer" -v allowed=" $allowed " -v known=" $known " '
            {
                target = $0
                sub(/^[^"]*"/, "", target)
                sub(/".*$/, "", target)
                if (target == "ui_QuorvinWindow.h") {
                    if (layer != "app" && layer != "taking") {
                        print $0 ": only app/ and taking/ use the main window\047s form"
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
                } else if (used == "taking" && (layer == "importing" || layer == "printing") &&
                           target != "taking/ChoiceDrawing.h") {
                    print $0 ": " layer "/ may include only taking/ChoiceDrawing.h of taking/"
                    bad = 1
                }
            }
            END { exit bad }' || status=1
done
exit $status
