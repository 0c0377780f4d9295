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

# Wall seconds, peak KiB and CPU seconds (user + system) of one command; on a shared machine
# the CPU seconds are the steadier figure.
timed() {
  /usr/bin/time -f '%e %M %U %S' -o "$work/time" "$@" >"$work/report" 2>/dev/null </dev/null
  awk '{ printf "%s %s %.2f", $1, $2, $3 + $4 }' "$work/time"
}

krax_on() {
  local drive=$1
  shift
  (cd "$drive" && KRAX_DRIVES="C=$drive" timed "$krax" "$@")
}

# The panel's whole process, then its own report of the run.
panel_on() {
  echo "$(timed "$panel" "$@") $(cat "$work/report")"
}

compare() {
  awk -v name="$1" -v p="$2" -v k="$3" -v tool="$4" 'BEGIN {
    split(p, a, " "); split(k, b, " ");
    wall = b[1] > 0 ? a[1] / b[1] : 0; cpu = b[3] > 0 ? a[3] / b[3] : 0;
    printf "%-7s panel %6.2f s (cpu %5.2f s) %5.1f MiB, run %6.2f s, %d lines, longest paint gap %d ms | %-11s %6.2f s (cpu %5.2f s) %5.1f MiB | ratio wall %.2f cpu %.2f (goal <= 1.5)\n",
           name, a[1], a[3], a[2] / 1024, a[4], a[5], a[6], tool, b[1], b[3], b[2] / 1024, wall, cpu }'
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
  printf "stop    click on \"Stop !\" 300 ms into a deletion: run ended %d ms later, %d lines (goal <= 100 ms)\n",
         a[7], a[5] }'
