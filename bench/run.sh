#!/usr/bin/env bash
# Builds the benchmarks (Release, beside the test build) and prints one table of figures:
# code paths from Google Benchmark, start-up and peak memory of whole processes, each set
# against its floor and beside the ratio docs/performance.md records (marked when more than a
# fifth worse). Run after ./test.sh has installed the build tools.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
quorvin_install_missing "${QUORVIN_PACKAGES[@]}" libbenchmark-dev hyperfine time
quorvin_build build-bench -DCMAKE_BUILD_TYPE=Release -DQUORVIN_BUILD_TESTS=OFF -DQUORVIN_BUILD_BENCH=ON

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_DRIVE_C="$work/drive"
export XDG_CONFIG_HOME="$work/config" # the results window's added folders: none
mkdir -p "$QUORVIN_DRIVE_C"

echo "== Code paths (Google Benchmark, median of 5 repetitions) =="
# The machine may be shared: a median of repetitions is steadier than one run.
build-bench/bench/quorvin_bench --benchmark_format=console --benchmark_out="$work/bench.json" \
    --benchmark_out_format=json --benchmark_repetitions=5 --benchmark_report_aggregates_only=true |
    tee "$work/bench.txt"

echo
echo "== Start-up to the first drawn window, offscreen (hyperfine) =="
hyperfine --warmup 3 --runs 20 --export-json "$work/startup.json" \
    "build-bench/bench/bare_window $work/bare.png" \
    "build-bench/quorvin --screenshot $work/quorvin.png"

peak_kb() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1; }
bare_kb=$(peak_kb build-bench/bench/bare_window "$work/bare.png")
quorvin_kb=$(peak_kb build-bench/quorvin --screenshot "$work/quorvin.png")
loaded_kb=$(peak_kb build-bench/bench/loaded_window "$work/loaded.png")

python3 - "$work" "$bare_kb" "$quorvin_kb" "$loaded_kb" <<'PY'
import json, sys
work = sys.argv[1]
bare_kb, quorvin_kb, loaded_kb = (int(v) for v in sys.argv[2:5])
bench = {b["run_name"]: b for b in json.load(open(f"{work}/bench.json"))["benchmarks"]
         if b.get("aggregate_name") == "median"}
startup = json.load(open(f"{work}/startup.json"))["results"]
def ms(name):
    b = bench.get(name)
    if not b:
        return None
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}[b["time_unit"]]
    return b["real_time"] * scale
rows = []
def ratio(label, what, floor, target):
    if what is None or floor is None:
        return
    rows.append((label, f"{what:.1f} ms", f"{floor:.1f} ms", f"{what / floor:.2f}x", target))
bare_ms, quorvin_ms = (r["mean"] * 1000 for r in startup)
ratio("Start-up, first drawn window vs bare Qt window", quorvin_ms, bare_ms, "<= 1.5x")
ratio("Reading 100 MB of records vs scanning for line ends", ms("BM_ReadAllRecords/real_time"), ms("BM_ScanForLineEnds/real_time"), "<= 5x")
ratio("Listing 10,000 results records of 20 questions vs reading their bytes", ms("BM_ListResultsRecords/real_time"), ms("BM_ReadResultsBytes/real_time"), "<= 1000 ms")
ratio("Combining 200 tests of 498 vs copying the bytes", ms("BM_Combine200Tests/real_time"), ms("BM_CopyCombinedBytes/real_time"), "<= 3x")
ratio("Importing a GIFT bank of 10,000 questions vs reading its bytes", ms("BM_ImportGift10000/real_time"), ms("BM_ReadGiftBytes/real_time"), "<= 1000 ms")
ratio("Importing a kvtml file of 10,000 entries vs reading its bytes", ms("BM_ImportKvtml10000/real_time"), ms("BM_ReadKvtmlBytes/real_time"), "<= 1000 ms")
ratio("Importing a keyed spreadsheet bank of 10,000 rows vs reading its bytes", ms("BM_ImportKeyedBank10000/real_time"), ms("BM_ReadKeyedBankBytes/real_time"), "<= 1000 ms")
ratio("Opening a 100,000-question test in the editor vs copying its bytes", ms("BM_EditorOpens"), ms("BM_CopyTestBytes"), "<= 1000 ms")
ratio("Saving it unchanged in the editor vs copying its bytes", ms("BM_EditorSaves/0"), ms("BM_CopyTestBytes"), "<= 1000 ms")
ratio("Saving it after a change in the editor vs copying its bytes", ms("BM_EditorSaves/1"), ms("BM_CopyTestBytes"), "<= 1000 ms")
ratio("Writing it anew with the test writer vs copying its bytes", ms("BM_WriteTestContent/0"), ms("BM_CopyTestBytes"), "<= 1000 ms")
ratio("Writing it anew in Windows-1252 vs copying its bytes", ms("BM_WriteTestContent/1"), ms("BM_CopyTestBytes"), "<= 1000 ms")
for name, label, target in [("BM_AnalyseItems1000x100/real_time", "Item analysis of 1,000 attempts of 100 questions, already read", 50),
                            ("BM_AnalyseCommand1000Files/real_time", "--analyse over 1,000 results files, in process", 1000)]:
    v = ms(name)
    if v is not None:
        rows.append((label, f"{v:.1f} ms", f"{target} ms target", f"{v / target:.2f}x", f"<= {target} ms"))
for name, label in [("BM_Load498/real_time", "Loading a 498-question test"),
                    ("BM_LoadFewDistinctAnswers/real_time", "Loading 498 questions, 4 distinct answers"),
                    ("BM_LoadManyEmptyAnswers/real_time", "Loading 498 questions, most answers empty"),
                    ("BM_LoadLongTestWithWrongAnswers/real_time", "Loading the first 498 of 200,000 questions, with wrong answers"),
                    ("BM_SelfFinish498/real_time", "\"self finish\" over 498 questions with its record")]:
    v = ms(name)
    if v is not None:
        rows.append((label, f"{v:.2f} ms", "16 ms frame", f"{v / 16:.2f} frames", "<= 1 frame"))
for label, kb in [("Peak memory at start-up vs bare window", quorvin_kb),
                  ("Peak memory, 498 questions loaded and asked, vs bare window", loaded_kb)]:
    rows.append((label, f"{kb / 1024:.1f} MB", f"{bare_kb / 1024:.1f} MB",
                 f"+{(kb - bare_kb) / 1024:.1f} MB", "<= +10 MB"))
# Each ratio beside the one recorded on the performance page; one more than a fifth worse is
# marked (a report for whoever reads it, not a failure).
import re
def number(text):
    found = re.search(r"[-+]?[0-9]*\.?[0-9]+", text)
    return float(found.group()) if found else None
recorded = {}
for line in open("docs/performance.md", encoding="utf-8"):
    cells = [c.strip() for c in line.strip().strip("|").split("|")]
    if len(cells) == 5 and cells[0] not in ("Measure", "---"):
        recorded.setdefault(cells[0], cells[3])
print()
print("| Measure | Quorvin | Floor | Ratio | Target | Recorded | |")
print("|---|---|---|---|---|---|---|")
worse = 0
for r in rows:
    before = recorded.get(r[0])
    mark = ""
    now, then = number(r[3]), number(before) if before else None
    if now is not None and then is not None and now > then + abs(then) / 5:
        mark = "WORSE by more than a fifth"
        worse += 1
    print("| " + " | ".join(r) + f" | {before or 'not recorded'} | {mark} |")
print()
print(f"{worse} ratio(s) more than a fifth worse than docs/performance.md records."
      if worse else "No ratio is more than a fifth worse than docs/performance.md records.")
PY
