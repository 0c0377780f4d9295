#!/usr/bin/env bash
# Times the console's presentations writing 1,000,000 result lines to /dev/null against awk
# formatting and writing the same lines, and reports the peak memory of each, in one run.
# Usage: bench/console.sh [build directory]   (default: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
lines=1000000

source bench/lib.sh
build_target console_bench
driver=$build/bench/console_bench

theirs=$(measure_best awk -v n="$lines" 'BEGIN {
  for (i = 0; i < n; i++)
    printf "C:\\DATA\\DIR%d\\F%d.DAT - %d - Deleted\n", int(i / 1000), i % 1000, i * 37 % 100000
}')
for kind in plain terminal; do
  ours=$(TERM=xterm measure_best "$driver" "$kind" "$lines")
  awk -v name="$kind" -v o="$ours" -v t="$theirs" 'BEGIN {
    split(o, a, " "); split(t, b, " ");
    printf "%-9s %d lines: console %6.2f s %6.1f MiB | awk %6.2f s %6.1f MiB | ratio %.2f\n",
           name, '"$lines"', a[1], a[2] / 1024, b[1], b[2] / 1024, a[1] / b[1] }'
done
