#!/bin/sh
# The per-layer libraries must refuse what they are for: a layer whose code calls a function of
# a layer above it does not build, and the message names the function; the same layers without
# that call build.
#
# Usage: check_link_fails.sh CMAKE LAYERS_MODULE PROJECT_DIR

cmake=${1:?usage: check_link_fails.sh CMAKE LAYERS_MODULE PROJECT_DIR}
module=${2:?}
project=${3:?}
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

build() { # build DIR [options...]
    dir=$1
    shift
    "$cmake" -S "$project" -B "$work/$dir" -DQUORVIN_LAYERS_MODULE="$module" \
        -DCMAKE_CXX_COMPILER_LAUNCHER= "$@" >"$work/$dir.log" 2>&1 &&
        "$cmake" --build "$work/$dir" >>"$work/$dir.log" 2>&1
}

if ! build down; then
    echo "FAIL: layers that call only downwards did not build"
    cat "$work/down.log"
    exit 1
fi
if build up -DCALL_UP=ON; then
    echo "FAIL: a layer calling the layer above it built"
    exit 1
fi
if ! grep -q "undefined reference to .*highValue" "$work/up.log"; then
    echo "FAIL: the failed build does not name the upward call"
    cat "$work/up.log"
    exit 1
fi
echo "PASS"
