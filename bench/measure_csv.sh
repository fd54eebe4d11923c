#!/usr/bin/env bash
# Times the real orvane-calc on a generated file of cases: wall time, CPU
# time per row and peak resident memory, as /usr/bin/time reports them, over
# several runs (the median is the figure to keep), and checks that the
# program maps no Qt library.
# Usage: bench/measure_csv.sh [BUILD_DIR] [ROWS] [RUNS]   (defaults: build, 1000000, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-1000000}
runs=${3:-5}

if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time is missing: apt-get install time" >&2
  exit 1
fi

echo "Qt libraries linked by orvane-calc: $(ldd "$build/cli/orvane-calc" | grep -ci qt || true)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_csv" --generate "$work/cases.csv" "$rows"
echo "cases: $rows rows, $(du -h "$work/cases.csv" | cut -f1); load: $(cut -d' ' -f1-3 /proc/loadavg)"

for run in $(seq "$runs"); do
  /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" \
    "$build/cli/orvane-calc" "$work/cases.csv" > "$work/results.csv"
  read -r wall user system peak < "$work/time.txt"
  awk -v w="$wall" -v u="$user" -v s="$system" -v m="$peak" -v n="$rows" -v r="$run" \
    'BEGIN { printf "run %d: %.2f s wall, %.2f µs CPU per row (user+sys), %.1f MB peak\n",
             r, w, (u + s) * 1e6 / n, m / 1024 }'
done
echo "results: $(($(wc -l < "$work/results.csv") - 1)) rows"
