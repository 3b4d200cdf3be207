#!/bin/sh
# Checks that every folder of src/ includes only the folders below it:
#
#   platform/               nothing of the project
#   ui/                     platform/
#   testfiles/              platform/, ui/
#   results/                platform/, testfiles/
#   taking/                 platform/, ui/, testfiles/, results/
#   authoring/, combining/  platform/, ui/, testfiles/
#   app/                    everything
#
# and that only app/ and taking/ use the main window's generated form (ui_QuorvinWindow.h).
# Every offending line is printed; the exit status is 1 when there is one.
#
# Usage: check_layers.sh SRC_DIR

src=${1:?usage: check_layers.sh SRC_DIR}
[ -d "$src" ] || { echo "no such folder: $src" >&2; exit 2; }

may_include() {
    case $1 in
    platform) echo "" ;;
    ui) echo "platform" ;;
    testfiles) echo "platform ui" ;;
    results) echo "platform testfiles" ;;
    taking) echo "platform ui testfiles results" ;;
    authoring | combining) echo "platform ui testfiles" ;;
    app) echo "platform ui testfiles results taking authoring combining" ;;
    *) return 1 ;;
    esac
}

status=0
for dir in "$src"/*/; do
    layer=$(basename "$dir")
    if ! allowed=$(may_include "$layer"); then
        echo "src/$layer/: a folder that is not in the layer table"
        status=1
        continue
    fi
    # Every quoted include of the folder's files, as file:line:text.
    hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" | sed "s|^$src/*||")
    [ -n "$hits" ] || continue
    while IFS= read -r hit; do
        target=$(printf '%s\n' "$hit" | sed -E 's/^[^:]*:[0-9]+:[^"]*"([^"]*)".*/\1/')
        case $target in
        */*) used=${target%%/*} ;;
        ui_QuorvinWindow.h)
            case $layer in app | taking) continue ;; esac
            echo "$hit: only app/ and taking/ use the main window's form"
            status=1
            continue
            ;;
        *) continue ;;
        esac
        [ "$used" = "$layer" ] && continue
        # A folder that is not one of the project's (a system or Qt path) is not checked.
        may_include "$used" >/dev/null || continue
        case " $allowed " in
        *" $used "*) ;;
        *)
            echo "$hit: $layer/ may not include $used/"
            status=1
            ;;
        esac
    done <<HITS
$hits
HITS
done
exit $status
