#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

usage() {
  cat <<END
usage: scripts/coverage.sh [--jobs N] [CTEST-OPTION...]

Builds the coverage preset, runs the tests (the tour too, on both resource roads, through the tests in tests/e2e) and
reports which lines of src/, sample/ and tools/ they reach. The options go to ctest, as in --label-regex '^net$'.
This is for finding what nothing runs, not a gate: it fails only when the build does.

  --jobs N   builds and tests N at a time; 3 unless given

In build/coverage/report/: summary.txt (per file), folders.txt (lines per folder of src/), unreached.txt (the
functions that nothing ran) and html/.
END
}

jobs=3
if [[ ${1:-} == --help ]]; then usage && exit; fi
if [[ ${1:-} == --jobs ]]; then jobs=$2 && shift 2; fi

folder=build/coverage
profiles=$folder/profiles
report=$folder/report

install_packages
say "Building coverage"
[[ -f $folder/build.ninja ]] || cmake --preset coverage --log-level=WARNING
ninja -C "$folder" --quiet -j "$jobs"

say "Testing under coverage"
rm -rf "$profiles" "$report" && mkdir -p "$profiles" "$report"
# Every process writes its own file, clients and tools started by the tests as well.
LLVM_PROFILE_FILE="$PWD/$profiles/%p-%m.profraw" ctest --preset coverage --parallel "$jobs" "$@" |
  { grep -vE '^ *Start +[0-9]+:| Passed +[0-9.]+ sec$' || true; }

say "Reporting"
# The processes that the soak kills on purpose leave files that cannot be read.
llvm-profdata-19 merge --sparse --failure-mode=all --num-threads="$jobs" "$profiles" 2>/dev/null -o "$folder/coverage.profdata"
rm -rf "$profiles"
objects=(
  "$folder/lib/librqframe.so"
  -object "$folder/bin/rqclient" -object "$folder/bin/rqtool" -object "$folder/lib/Source.Hotfix.so"
)
options=(--instr-profile="$folder/coverage.profdata" --ignore-filename-regex='/(build|tests|bench)/|^/usr/')
llvm-cov-19 report "${objects[@]}" "${options[@]}" >"$report/summary.txt"
llvm-cov-19 show "${objects[@]}" "${options[@]}" --format=html --output-dir="$report/html" --show-line-counts-or-regions
# Lines per top folder, from the per-file table.
awk '$1 ~ /^(src|sample|tools)\// {
       split($1, part, "/"); top = part[1] == "src" ? part[1] "/" part[2] : part[1]
       lines[top] += $8; missed[top] += $9
     }
     END { for (top in lines) printf "%-18s %6d lines  %5.1f%% reached\n", top, lines[top], 100 * (1 - missed[top] / lines[top]) }' \
  <(sed "s|^$PWD/||" "$report/summary.txt") | sort >"$report/folders.txt"
llvm-cov-19 export "${objects[@]}" "${options[@]}" --format=text --skip-expansions |
  python3 -c '
import json, sys, subprocess
# A function that several programs hold, or a template, counts as reached where any copy of it ran.
root, counts = sys.argv[1] + "/", {}
for function in json.load(sys.stdin)["data"][0]["functions"]:
    where = (function["filenames"][0].removeprefix(root), function["regions"][0][0])
    counts.setdefault(where, [0, function["name"]])[0] += function["count"]
unreached = sorted((where, name) for where, (count, name) in counts.items() if count == 0)
names = subprocess.run(["llvm-cxxfilt-19"], input="\n".join(name for _, name in unreached),
                       capture_output=True, text=True).stdout.splitlines()
for ((file, line), _), name in zip(unreached, names):
    print(f"{file}:{line}  {name}")
' "$PWD" >"$report/unreached.txt"
cat "$report/folders.txt"
echo "The functions that nothing ran: $report/unreached.txt; the lines: $report/html/index.html"
