#!/usr/bin/env bash
# Times `orvane` on an X display (Xvfb): from the start of the process to its
# first window (the splash) on screen, and to the calculator window on screen.
# The splash's timer runs 4000 ms from its load, so the second figure minus
# 4000 ms is what the hand-over adds. Usage: bench/measure_startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
program="$(cd "$build" && pwd)/app/orvane"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  now() { date +%s%N; }
  for i in $(seq '"$runs"'); do
    start=$(now)
    "'"$program"'" & pid=$!
    # Poll rather than "search --sync", which only looks twice a second.
    until xdotool search --onlyvisible --pid $pid > /dev/null 2>&1; do kill -0 $pid || exit 1; sleep 0.005; done
    splash=$(now)
    until xdotool search --onlyvisible --name "Risque de trisomie 21" > /dev/null 2>&1; do
      kill -0 $pid || exit 1
      sleep 0.005
    done
    calculator=$(now)
    kill $pid; wait $pid 2> /dev/null || true
    echo $(( (splash - start) / 1000000 )) $(( (calculator - start) / 1000000 ))
  done' | awk '
  { s[NR] = $1; c[NR] = $2 }
  function median(a, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return a[int((n + 1) / 2)]
  }
  END {
    printf "start to splash shown: median %d ms\n", median(s, NR)
    printf "start to calculator shown: median %d ms (%d runs)\n", median(c, NR), NR
  }'
