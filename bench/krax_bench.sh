#!/usr/bin/env bash
# Times krax against the standard tools on the same trees, in one run, and prints the ratios:
#   krax /R    on 100 directories x 1,000 files   vs  rm -rf          (goal: within 1.5x)
#   krax /L /R on the same tree                   vs  find DIR -print (goal: within 3x)
#                                                 and find DIR -printf '%p %s %T@'
#   krax /Z    of a 1 GiB file                    vs  shred -n0 -z    (goal: no slower)
#   peak memory of krax /R on a tree 1,000 levels deep                 (goal: under 32 MiB)
# krax writes to /dev/null, so it uses its plain presentation.
# Usage: bench/krax_bench.sh [build directory]   (default: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

source bench/lib.sh
build_target krax
krax=$(cd "$build" && pwd)/krax

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_tree() {
  mkdir -p "$1"
  for d in $(seq -w 1 100); do
    mkdir "$1/DIR$d"
    (cd "$1/DIR$d" && touch F{0001..1000}.DAT)
  done
}

# krax with drive C: mapped to $1, run from its root.
krax_on() {
  local drive=$1
  shift
  (cd "$drive" && KRAX_DRIVES="C=$drive" measure_once "$krax" "$@")
}

compare() {
  awk -v name="$1" -v o="$2" -v t="$3" -v tool="$4" -v goal="$5" 'BEGIN {
    split(o, a, " "); split(t, b, " ");
    ratio = b[1] > 0 ? a[1] / b[1] : 0;
    printf "%-12s krax %7.2f s %6.1f MiB | %-14s %7.2f s %6.1f MiB | ratio %.2f (goal <= %s)\n",
           name, a[1], a[2] / 1024, tool, b[1], b[2] / 1024, ratio, goal }'
}

make_tree "$work/ours"
make_tree "$work/theirs"
sync
listed=$(krax_on "$work/ours" /L /R '*.*')
found=$(measure_once find "$work/theirs" -print)
compare "list tree" "$listed" "$found" "find -print" 3
# Each listed line carries the file's size, and the walk reads every entry's attributes: the
# same work as find printing sizes and stamps.
found_stat=$(measure_once find "$work/theirs" -printf '%p %s %T@\n')
compare "list tree" "$listed" "$found_stat" "find -printf" 3
deleted=$(krax_on "$work/ours" /R '*.*')
removed=$(measure_once rm -rf "$work/theirs")
compare "delete tree" "$deleted" "$removed" "rm -rf" 1.5

mkdir "$work/big"
head -c 1G /dev/zero >"$work/big/OURS.DAT"
head -c 1G /dev/zero >"$work/big/THEIRS.DAT"
sync
zeroed=$(krax_on "$work/big" /Z OURS.DAT)
shredded=$(measure_once shred -n0 -z "$work/big/THEIRS.DAT")
compare "zero 1 GiB" "$zeroed" "$shredded" "shred -n0 -z" 1

mkdir -p "$work/deep/$(printf 'D/%.0s' $(seq 1 1000))"
touch "$work/deep/$(printf 'D/%.0s' $(seq 1 1000))LAST.DAT"
deep=$(krax_on "$work/deep" /R '*.*')
awk -v o="$deep" 'BEGIN { split(o, a, " ");
  printf "deep tree    krax %7.2f s %6.1f MiB peak, 1,000 levels (goal < 32 MiB)\n",
         a[1], a[2] / 1024 }'
if [ -e "$work/deep/D" ]; then
  echo "deep tree: not removed" >&2
  exit 1
fi
