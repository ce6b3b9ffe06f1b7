#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the same time, several at once.
#   run-fuzz.sh <build folder> <seconds per target> <targets at once> [target...]
# Each target keeps its corpus in <build>/corpus/<target> (started from the
# written seeds and the checked-in regression files), its crashing inputs in
# <build>/artifacts/<target>/ and its log in <build>/logs/<target>.log.
# FUZZ_FLAGS adds libFuzzer options, such as "-fork=1 -ignore_crashes=1"
# to keep going after a finding.
set -uo pipefail

build=${1:?build folder}
seconds=${2:-60}
jobs=${3:-$(nproc)}
shift 3 || true
root=$(cd "$(dirname "$0")/.." && pwd)
FUZZ_FLAGS=${FUZZ_FLAGS:-}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/fuzz/fuzz_*; do
    [ -f "$exe" ] && [ -x "$exe" ] && targets+=("$(basename "$exe" | sed 's/^fuzz_//')")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

mkdir -p "$build/logs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The fuzz programs never destroy their application, so what fontconfig keeps
# from the first text drawing would read as a leak at exit.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")/../fuzz" && pwd)/lsan-suppressions.txt}

run_one() {
  local name=$1
  local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  local extra=()
  [ -d "$build/fuzz-seeds/$name" ] && extra+=("$build/fuzz-seeds/$name")
  [ -d "$root/fuzz/regressions/$name" ] && extra+=("$root/fuzz/regressions/$name")
  # A reader's work is bounded by its input's size: an input that takes more
  # than ten seconds or 2 GB is a finding like a crash.
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" $FUZZ_FLAGS "$corpus" "${extra[@]}" \
    >"$build/logs/$name.log" 2>&1
  echo $? >"$build/logs/$name.rc"
}

names=()
failed=0
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  echo "fuzzing $name for ${seconds}s"
  rm -f "$build/logs/$name.rc"
  run_one "$name" &
  names+=("$name")
done
wait

for i in "${!names[@]}"; do
  if [ "$(cat "$build/logs/${names[$i]}.rc" 2>/dev/null)" = 0 ]; then
    status=ok
  else
    status=FAILED
    failed=1
  fi
  log="$build/logs/${names[$i]}.log"
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  # Fork mode prints no final stats: the last progress line counts.
  [ -n "$runs" ] || runs=$(grep -Eo '^#[0-9]+' "$log" | tail -1 | tr -d '#')
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -1)
  printf '%-16s %-6s runs: %-10s %s\n' "${names[$i]}" "$status" "${runs:-?}" "$cov"
  if [ "$status" = FAILED ]; then
    grep -m3 -E 'ERROR: |SUMMARY: |Test unit written' "$log" | sed 's/^/    /'
  fi
done
exit $failed
