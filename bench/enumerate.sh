#!/usr/bin/env bash
# Times the enumeration of a tree through find first / find next (names, attributes, stamps)
# against find -printf, and reports the peak memory of each, in one run:
#   tree: 100 directories x 1,000 files;   wide: one directory of 100,000 files.
# Usage: bench/enumerate.sh [build directory]   (default: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

source bench/lib.sh
build_target enumerate_bench
driver=$build/bench/enumerate_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tree" "$work/wide"
for d in $(seq -w 1 100); do
  mkdir "$work/tree/directory-$d"
  (cd "$work/tree/directory-$d" && touch file-{0001..1000}.data)
done
(cd "$work/wide" && seq -f 'entry-%06g.data' 1 100000 | xargs touch)

report() {
  local name=$1 dir=$2 ours theirs
  find "$dir" >/dev/null  # same warm cache for both
  ours=$(measure_best "$driver" "$dir")
  theirs=$(measure_best find "$dir" -printf '%p %s %T@\n')
  awk -v name="$name" -v o="$ours" -v t="$theirs" 'BEGIN {
    split(o, a, " "); split(t, b, " ");
    ratio = b[1] > 0 ? a[1] / b[1] : 0;
    printf "%-6s find first/next %6.2f s %7.1f MiB | find %6.2f s %7.1f MiB | time ratio %.2f\n",
           name, a[1], a[2] / 1024, b[1], b[2] / 1024, ratio }'
}

report tree "$work/tree"
report wide "$work/wide"
