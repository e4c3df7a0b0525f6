#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

usage() {
  cat <<END
usage: scripts/coverage.sh [--jobs N] [CTEST-OPTION...]

Builds the coverage preset, runs the tests, plays the tour headless on both resource roads as ./run does, and reports
which lines of src/, sample/ and tools/ they reach. The options go to ctest, as in --label-regex '^net$'.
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

# play_tour NAME [CLIENT OPTION...]: packs and serves the sample as ./run does, and plays the tour headless.
play_tour() {
  local out=$folder/tour/$1 announcement server
  shift
  rm -rf "$out" && mkdir -p "$out/game/server"
  exec {announcements}< <(exec "$folder/bin/rqtool" serve "$out/game" --port 0)
  server=$!
  read -r -u "$announcements" announcement
  "$folder/bin/rqtool" pack content --out "$out/game" --version 1.0.0 --gateway "${announcement##* }"
  "$folder/bin/rqclient" --package "$out/game/package" --storage "$out/storage" --shots "$out" --headless \
    --input content/tour.input --timeout 600 --fail-on-error "$@" >"$out/client.log" 2>&1 ||
    echo "The tour $out failed: see $out/client.log"
  kill "$server" && wait "$server" || true  # it writes its counts on the way out
}

say "Testing under coverage"
rm -rf "$profiles" "$report" && mkdir -p "$profiles" "$report"
# Every process writes its own file, clients and tools started by the tests as well.
export LLVM_PROFILE_FILE="$PWD/$profiles/%p-%m.profraw"
ctest --preset coverage --parallel "$jobs" "$@" | { grep -vE '^ *Start +[0-9]+:| Passed +[0-9.]+ sec$' || true; }

say "Playing the tour on both roads"
play_tour on-demand
play_tour full-update --full-update
unset LLVM_PROFILE_FILE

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
