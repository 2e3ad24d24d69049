#!/usr/bin/env bash
# Runs one fuzz target for a while: its kept inputs and seeds are copied into a working corpus
# in the fuzz build, new inputs collect there, and failing inputs land in <build>/fuzz-crashes.
# Usage: tests/fuzz/run-campaign.sh TARGET [SECONDS] [libFuzzer options...]
# The fuzz build (default build-fuzz, or $VANTRIX_FUZZ_BUILD) is configured as tests/README.md says.
set -euo pipefail
cd "$(dirname "$0")/../.."

target=${1:?"target: package_scan, descriptor, data_load, data_roundtrip, template_format or elf_image"}
seconds=${2:-300}
shift $(( $# < 2 ? $# : 2 ))
build=$(realpath -m "${VANTRIX_FUZZ_BUILD:-build-fuzz}")
fuzzer="$build/tests/fuzz/fuzz_$target"
[ -x "$fuzzer" ] || { echo "no $fuzzer: build the fuzz build first (tests/README.md)" >&2; exit 1; }

corpus="$build/fuzz-corpus/$target"
crashes="$build/fuzz-crashes/$target"
# Where the fuzzer runs: with -jobs=N each process writes its log (fuzz-K.log) there.
logs="$build/fuzz-logs/$target"
mkdir -p "$corpus" "$crashes" "$logs"
rm -f "$logs"/fuzz-*.log
cp -f tests/fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
while read -r name pattern; do
  [ "$name" = "$target" ] || continue
  for f in $pattern; do
    [ -f "$f" ] && cp -f "$f" "$corpus/seed_$(echo "$f" | tr '/' '_')"
  done
done < <(grep -v '^#' tests/fuzz/seeds.txt)

status=0
(cd "$logs" && "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
          -artifact_prefix="$crashes/" "$@" "$corpus") || status=$?
# Each process's executions and their rate, when the processes wrote logs of their own.
for log in "$logs"/fuzz-*.log; do
  [ -f "$log" ] || continue
  echo "$(basename "$log"): $(grep -h 'stat::number_of_executed_units' "$log" | awk '{print $2}') executions," \
       "$(grep -h 'stat::average_exec_per_sec' "$log" | awk '{print $2}') per second"
done
exit $status
