#!/usr/bin/env bash
# Installs what is missing, builds Quorvin with warnings as errors into build/ and runs every
# test headless through CTest, then installs the package on a fresh Debian root (as root under
# CI, or with QUORVIN_INSTALL_TEST=1; docs/packaging.md). Then the reliability stages
# (docs/reliability.md):
#   1. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, built with
#      clang++ in build-asan/, the tree that also holds the fuzz targets;
#   2. every fuzz target for a bounded time (fuzz/run.sh, in build-asan/);
#   3. the endurance run (many loads and runs in one process, memory measured).
# Exits non-zero on any failure or sanitizer report.
#
# QUORVIN_QUICK=1 skips the reliability stages on a developer's machine; CI always runs them.
# QUORVIN_FUZZ_SECONDS sets the time per fuzz target (60 by default); QUORVIN_ENDURANCE_ARGS
# passes options to the endurance run (build/quorvin_endurance --help).
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

# Each stage is announced with the time of day and ends with its elapsed seconds; the list of
# stage times is printed at the end, also when a stage fails.
stage_name=""
stage_start=0
stage_times=()
stage_done() {
    [ -n "$stage_name" ] || return 0
    local took=$((SECONDS - stage_start))
    echo "==== $stage_name: ${took} s"
    stage_times+=("$(printf '%6d s  %s' "$took" "$stage_name")")
    stage_name=""
}
stage() {
    stage_done
    stage_name=$*
    stage_start=$SECONDS
    echo
    echo "==== $* ($(date +%T))"
}
cleanup=()
on_exit() {
    stage_done
    if [ ${#stage_times[@]} -gt 0 ]; then
        echo
        echo "==== Stage times (${SECONDS} s in all)"
        printf '%s\n' "${stage_times[@]}"
    fi
    [ ${#cleanup[@]} -eq 0 ] || rm -rf "${cleanup[@]}"
}
trap on_exit EXIT

stage "Build: build/ (RelWithDebInfo, warnings as errors)"
quorvin_install_missing "${QUORVIN_PACKAGES[@]}" "${QUORVIN_TEST_BUILD_PACKAGES[@]}" "${QUORVIN_TEST_PACKAGES[@]}" \
    "${QUORVIN_PACKAGE_CHECK_PACKAGES[@]}"
quorvin_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_WERROR=ON

stage "Tests: the whole suite in build/"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The package installed on a minimal Debian made for the purpose: needs root, and a few minutes
# and a download, so it runs under CI or when asked for with QUORVIN_INSTALL_TEST=1.
if [ "$(id -u)" -eq 0 ] && { [ "${CI:-}" = true ] || [ "${QUORVIN_INSTALL_TEST:-0}" = 1 ]; }; then
    stage "Clean-machine install: the package on a fresh Debian root"
    quorvin_install_missing "${QUORVIN_INSTALL_TEST_PACKAGES[@]}"
    tests/packaging/install_clean.sh build
else
    stage_done
    echo
    echo "SKIPPED: clean-machine install test (runs as root under CI=true or QUORVIN_INSTALL_TEST=1)."
fi

if [ "${QUORVIN_QUICK:-0}" = 1 ] && [ "${CI:-}" != true ]; then
    echo "QUORVIN_QUICK=1: sanitizer, fuzz and endurance stages skipped."
    exit 0
fi
quorvin_install_missing "${QUORVIN_RELIABILITY_PACKAGES[@]}"

# One clang++ tree for the sanitizer suite and the fuzz targets: the layers are compiled once
# for both, with libFuzzer's coverage hooks, which the tests leave unused.
stage "Sanitizers: build build-asan/ (clang++, AddressSanitizer and UndefinedBehaviorSanitizer, the tests and the fuzz targets)"
quorvin_build build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DQUORVIN_SANITIZE=ON -DQUORVIN_FUZZ=ON

stage "Sanitizers: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer"
reports=$(mktemp -d)
cleanup+=("$reports")
# Reports go to files as well as failing the test, so none can pass unseen.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
sanitized=0
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || sanitized=1
if compgen -G "$reports/*" >/dev/null; then
    cat "$reports"/*
    sanitized=1
fi
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
[ $sanitized -eq 0 ] || { echo "Sanitizer stage failed." >&2; exit 1; }

stage "Fuzzing: each target for ${QUORVIN_FUZZ_SECONDS:-60} s (built in build-asan/)"
QUORVIN_FUZZ_TREE=build-asan fuzz/run.sh "${QUORVIN_FUZZ_SECONDS:-60}"

stage "Endurance: loads and self-finished runs in one process, and a 1 GB test file"
build/quorvin_endurance ${QUORVIN_ENDURANCE_ARGS:-}

stage_done
echo
echo "==== All stages passed ($(date +%T))"
