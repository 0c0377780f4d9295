#!/usr/bin/env bash
# Times the kraxwin panel (offscreen, result list shown) against krax on identical trees of
# 100 directories x 1,000 files, in one run, and prints the ratios:
#   "&List Only" with "Delete Rec&ursively"  vs  krax /L /R '*.*'   (goal: within 1.5x)
#   "&Delete" with "Delete Rec&ursively"     vs  krax /R '*.*'      (goal: within 1.5x)
# and, for each panel run, the longest gap between two paints of the result list (goal:
# 100 ms at most), then the time from a click on "Stop !" to the end of a run (goal: 100 ms).
# Usage: bench/panel_bench.sh [build directory]   (default: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

source bench/lib.sh
build_target krax
build_target panel_bench
krax=$(cd "$build" && pwd)/krax
panel=$(cd "$build" && pwd)/bench/panel_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_tree() {
  mkdir -p "$1"
  for d in $(seq -w 1 100); do
    mkdir "$1/DIR$d"
    (cd "$1/DIR$d" && touch F{0001..1000}.DAT)
  done
}

krax_on() {
  local drive=$1
  shift
  (cd "$drive" && KRAX_DRIVES="C=$drive" measure_once "$krax" "$@")
}

# The panel's whole process under /usr/bin/time, and its own report of the run.
panel_on() {
  local report=$work/report
  /usr/bin/time -f '%e %M' -o "$work/time" "$panel" "$@" >"$report"
  echo "$(cat "$work/time") $(cat "$report")"
}

compare() {
  awk -v name="$1" -v p="$2" -v k="$3" -v tool="$4" 'BEGIN {
    split(p, a, " "); split(k, b, " ");
    ratio = b[1] > 0 ? a[1] / b[1] : 0;
    printf "%-8s panel %6.2f s %6.1f MiB (run %6.2f s, %d lines, longest paint gap %d ms) | %-14s %6.2f s %6.1f MiB | ratio %.2f (goal <= 1.5)\n",
           name, a[1], a[2] / 1024, a[3], a[4], a[5], tool, b[1], b[2] / 1024, ratio }'
}

make_tree "$work/panel"
make_tree "$work/krax"
sync
listed_panel=$(panel_on "$work/panel" list)
listed_krax=$(krax_on "$work/krax" /L /R '*.*')
compare "list" "$listed_panel" "$listed_krax" "krax /L /R"
deleted_panel=$(panel_on "$work/panel" delete)
deleted_krax=$(krax_on "$work/krax" /R '*.*')
compare "delete" "$deleted_panel" "$deleted_krax" "krax /R"
if [ -n "$(ls -A "$work/panel")" ]; then
  echo "panel delete: tree not removed" >&2
  exit 1
fi

make_tree "$work/stop"
stopped=$(panel_on "$work/stop" delete 300)
awk -v s="$stopped" 'BEGIN { split(s, a, " ");
  printf "stop     click on \"Stop !\" 300 ms into a deletion: run ended %d ms later, %d lines (goal <= 100 ms)\n",
         a[6], a[4] }'
