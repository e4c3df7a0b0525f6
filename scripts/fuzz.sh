#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

usage() {
  cat <<END
usage: scripts/fuzz.sh [--seconds N] [TARGET...]

Builds the fuzz preset and runs libFuzzer on the readers of outside bytes in tests/fuzz: all of them unless some are
named, for 60 seconds each. Fails on a crash, a leak, a hang or an allocation out of bounds.

Logs and findings are in build/fuzz/runs/TARGET, with the inputs that the next run goes on from.
END
}

rqfuzz=build/fuzz/bin/rqfuzz
side_by_side=$(nproc)
seconds=60

# fuzz TARGET: prints the target's row of the table and, after a finding, the end of its log.
fuzz() {
  local target=$1 folder=build/fuzz/runs/$1 verdict=ok
  mkdir -p "$folder"
  # The largest picture that the engine takes has 256 MiB. The readers' own error lines are shut out. Leaks are looked
  # for once, at the exit.
  "$rqfuzz" --target="$target" --seed-to="$folder/inputs" -max_total_time="$seconds" -max_len=16384 -timeout=25 \
    -malloc_limit_mb=257 -close_fd_mask=2 -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$folder/" \
    "$folder/inputs" >"$folder/log" 2>&1 || verdict=FAILED
  awk -v target="$target" -v verdict="$verdict" '
    $3 == "cov:" { edges = $4 }
    $2 == "INITED" { seeded = $4 }
    /^stat::number_of_executed_units/ { runs = $2 }
    END { printf "%-20s %10d %12d %10d  %s\n", target, runs, seeded, edges, verdict }' "$folder/log"
  [[ $verdict == ok ]] && return
  grep -v '^#[0-9]' "$folder/log" | tail -n 80
  echo "To see it again: $rqfuzz --target=$target FILE, with the file that the log names."
  return 1
}

case ${1:-} in
  --seconds) seconds=${2:?--seconds needs a number} && shift 2 ;;
  --help) usage && exit ;;
  -*) usage >&2 && exit 2 ;;
esac

build fuzz rqfuzz
targets=${*:-$("$rqfuzz" 2>/dev/null)}
say "Fuzzing each reader for $seconds s"
printf '%-20s %10s %12s %10s\n' target inputs "seeds' edges" edges
export -f fuzz
export rqfuzz seconds
xargs -n 1 -P "$side_by_side" bash -c 'fuzz "$0"' <<<"$targets"
