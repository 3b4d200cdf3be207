#!/bin/sh
# The include check must catch what it is for: a tree with an upward include, a side
# include and a stray use of the main window's form fails, naming each line; the same tree
# without them passes.
#
# Usage: check_layers_fails.sh CHECK_SCRIPT

check=${1:?usage: check_layers_fails.sh CHECK_SCRIPT}
tree=$(mktemp -d) || exit 1
trap 'rm -rf "$tree"' EXIT

cat >"$tree/CMakeLists.txt" <<'LAYERS'
quorvin_add_layer(platform SOURCES ${PLATFORM} LIBS Qt6::Core)
quorvin_add_layer(ui SOURCES ${UI} BELOW platform LIBS Qt6::Widgets)
quorvin_add_layer(testfiles SOURCES ${TESTFILES} BELOW platform)
quorvin_add_layer(results SOURCES ${RESULTS} BELOW platform testfiles)
quorvin_add_layer(picking SOURCES ${PICKING} BELOW platform ui testfiles)
quorvin_add_layer(taking SOURCES ${TAKING}
    BELOW platform ui testfiles results USES_MAIN_FORM) # the run
quorvin_add_layer(authoring SOURCES ${AUTHORING} BELOW platform ui testfiles)
quorvin_add_layer(printing SOURCES ${PRINTING} BELOW platform ui testfiles LIBS Qt6::PrintSupport)
quorvin_add_layer(app SOURCES ${APP}
    BELOW platform ui testfiles picking results taking authoring printing
    USES_MAIN_FORM)
LAYERS

mkdir -p "$tree/src/platform" "$tree/src/ui" "$tree/src/testfiles" "$tree/src/results" \
    "$tree/src/taking" "$tree/src/authoring" "$tree/src/app" "$tree/src/printing"
printf '#include "platform/Timer.h"\n#include <QString>\n' >"$tree/src/ui/Colors.cpp"
printf '#include "ui/Colors.h"\n#include "testfiles/Record.h"\n' >"$tree/src/taking/Asking.cpp"
printf '#include "ui_QuorvinWindow.h"\n#include "taking/Asking.h"\n' >"$tree/src/app/Window.cpp"
printf '#include "platform/Timer.h"\n' >"$tree/src/platform/Timer.cpp"
printf '#include "testfiles/Record.h"\n' >"$tree/src/printing/Paper.cpp"

if ! sh "$check" "$tree/src" >/dev/null; then
    echo "FAIL: a tree that follows the table was refused"
    exit 1
fi

printf '#include "app/Program.h"\n' >>"$tree/src/testfiles/Picker.cpp"
printf '#include "ui/Colors.h"\n' >>"$tree/src/results/Writer.cpp"
printf '#include "ui_QuorvinWindow.h"\n' >>"$tree/src/authoring/Creator.cpp"
printf '#include "taking/Asking.h"\n' >>"$tree/src/authoring/Creator.cpp"
printf '#include "taking/Asking.h"\n' >>"$tree/src/printing/Paper.cpp"
mkdir -p "$tree/src/picking" "$tree/src/stray"
printf '#include "taking/Asking.h"\n' >>"$tree/src/picking/Picker.cpp"
printf '#include "picking/Picker.h"\n' >>"$tree/src/taking/Loader.cpp"
printf '#include "platform/Timer.h"\n' >>"$tree/src/stray/Stray.cpp"
out=$(sh "$check" "$tree/src")
status=$?
if [ $status -ne 1 ]; then
    echo "FAIL: exit status $status for a tree that breaks the table"
    exit 1
fi
for expected in "testfiles/Picker.cpp:1:" "results/Writer.cpp:1:" "authoring/Creator.cpp:1:" \
    "authoring/Creator.cpp:2:" "printing/Paper.cpp:2:" "picking/Picker.cpp:1:" "taking/Loader.cpp:1:" \
    "src/stray/: a folder that is not in the layer table"; do
    case $out in
    *"$expected"*) ;;
    *)
        echo "FAIL: $expected was not reported"
        echo "$out"
        exit 1
        ;;
    esac
done
echo "PASS"
