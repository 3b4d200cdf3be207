#!/usr/bin/env bash
# Builds the fuzz targets (clang++, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time on its seed corpus. Fails on a crash, a leak, a hang, an
# input that runs too long, memory past the limit, or a broken property.
#
#   fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]     (targets by name: record_first, ...)
#
# The targets are built in build-fuzz/, a tree of their own with no tests, unless
# QUORVIN_FUZZ_TREE names a tree configured with -DQUORVIN_FUZZ=ON already (./test.sh passes
# its sanitizer tree, which holds the targets beside the tests). Only the targets and the
# layers they use are built.
#
# An input that fails is kept in <tree>/artifacts/; add it to fuzz/corpus/<target>/ once the
# fault is fixed, so every later run replays it first.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${QUORVIN_FUZZ_SECONDS:-60}}
shift || true

tree=${QUORVIN_FUZZ_TREE:-build-fuzz}
if [ -z "${QUORVIN_FUZZ_TREE:-}" ]; then
    cmake -S . -B "$tree" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUORVIN_FUZZ=ON -DQUORVIN_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$tree" -j "$(nproc)" --target quorvin_fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for binary in "$tree"/fuzz/fuzz_*; do
        [ -f "$binary" ] && [ -x "$binary" ] || continue
        targets+=("${binary##*/fuzz_}")
    done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=$tree/artifacts
mkdir -p "$artifacts"
summary=$tree/summary.md
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"

echo "| Target | Seconds | Executions | Corpus (seeds, after) | Result |" >"$summary"
echo "|---|---|---|---|---|" >>"$summary"
failed=0
for name in "${targets[@]}"; do
    binary=$tree/fuzz/fuzz_$name
    seeds=(fuzz/corpus/common)
    [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
    seed_count=$(find "${seeds[@]}" -type f | wc -l)
    mkdir -p "$work/$name"
    log=$work/$name.log
    echo "== fuzz $name for ${seconds}s"
    # New inputs go to the scratch folder (the first one); the seed folders are only read.
    if "$binary" "$work/$name" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
        >"$log" 2>&1; then
        result=passed
    else
        result=FAILED
        failed=1
        tail -n 60 "$log"
        echo "Failing input kept in $artifacts/ (prefix $name-)."
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    after=$(($(find "$work/$name" -type f | wc -l) + seed_count))
    echo "| $name | $seconds | ${runs:-?} | $seed_count, $after | $result |" >>"$summary"
done
cat "$summary"
exit $failed
