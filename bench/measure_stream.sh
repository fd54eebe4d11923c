#!/usr/bin/env bash
# Streams a generated file of cases of about 10 GB through the real
# orvane-calc on a pipe (never on disk) and reports its peak resident memory
# as /usr/bin/time gives it: the file mode's memory must not grow with the
# input. Takes minutes: both cores compute every row.
# Usage: bench/measure_stream.sh [BUILD_DIR] [ROWS]   (defaults: build, 360000000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-360000000}

if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time is missing: apt-get install time" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# dd only counts the bytes on their way.
"$build/bench/bench_csv" --generate /dev/stdout "$rows" \
  | dd bs=1M iflag=fullblock 2> "$work/dd.txt" \
  | /usr/bin/time -v "$build/cli/orvane-calc" - 2> "$work/time.txt" \
  | wc -l > "$work/lines.txt"
echo "cases: $rows rows, $(tail -n 1 "$work/dd.txt" | cut -d' ' -f1) bytes through the pipe"
echo "results: $(($(cat "$work/lines.txt") - 1)) rows"
grep -E "Elapsed \(wall clock\)|Maximum resident set size|User time|System time|Exit status" "$work/time.txt"
