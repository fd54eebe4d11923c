#!/usr/bin/env bash
# Times the real orvane-calc on a generated file of cases: wall time and
# peak resident memory, as /usr/bin/time reports them.
# Usage: bench/measure_csv.sh [BUILD_DIR] [ROWS]   (defaults: build, 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-1000000}

if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time is missing: apt-get install time" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_csv" --generate "$work/cases.csv" "$rows"
echo "cases: $rows rows, $(du -h "$work/cases.csv" | cut -f1)"

/usr/bin/time -v "$build/cli/orvane-calc" "$work/cases.csv" > "$work/results.csv" 2> "$work/time.txt"
echo "results: $(($(wc -l < "$work/results.csv") - 1)) rows"
grep -E "Elapsed \(wall clock\)|Maximum resident set size|User time|System time" "$work/time.txt"
