#!/usr/bin/env bash
# Time from starting `orvane` to its calculator window mapped on an X
# display (Xvfb), over several runs. Usage: bench/measure_startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
program="$(cd "$build" && pwd)/app/orvane"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  for i in $(seq '"$runs"'); do
    start=$(date +%s%N)
    "'"$program"'" & pid=$!
    # Poll rather than "search --sync", which only looks twice a second.
    until xdotool search --onlyvisible --name "Risque de trisomie 21" > /dev/null 2>&1; do
      sleep 0.005
    done
    end=$(date +%s%N)
    kill $pid; wait $pid 2> /dev/null || true
    echo $(( (end - start) / 1000000 ))
  done' | sort -n | awk '{ a[NR] = $1 } END { printf "startup to window shown: median %d ms, min %d ms, max %d ms (%d runs)\n", a[int((NR + 1) / 2)], a[1], a[NR], NR }'
