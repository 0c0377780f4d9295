#!/usr/bin/env bash
# Times the kraxwin engine, with a host that keeps its result lines in memory, against krax on
# identical trees, and measures the engine's peak memory with 1,000,000 result lines kept:
#
#   list tree     engine "&List Only"   100 dirs x 1,000 files   krax /L /R   (goal <= 1.2x)
#   delete tree   engine "&Delete"      the same tree, fresh     krax /R      (goal <= 1.2x)
#   1M lines      engine "&List Only"   the tree ten times over, 1,001,010 lines kept
#                                                                              (goal < 200 MiB)
#
# Both runs of a case are interleaved (the order flips at every repetition), each on a tree of
# its own made the same way just before; the trees live on tmpfs. krax writes to /dev/null, so
# it uses its plain presentation.
# Usage: bench/engine_bench.sh [--reps N] [build directory]   (default: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."

reps=3
build=build-bench
while [ $# -gt 0 ]; do
  case $1 in
    --reps) reps=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done

source bench/lib.sh
build_target krax engine_bench bench_fixtures bench_measure
bin=$(cd "$build" && pwd)
krax=$bin/krax
engine=$bin/bench/engine_bench
fixtures=$bin/bench/bench_fixtures
measure=$bin/bench/bench_measure

work=$(mktemp -d -p /dev/shm)
results=$(mktemp)
trap 'rm -rf "$work" "$results"' EXIT

# run CASE TOOL DIRECTORY COMMAND...: one measured run from DIRECTORY, mapped as drive C:.
run() {
  local name=$1 tool=$2 dir=$3 line
  shift 3
  sync
  line=$(cd "$dir" && KRAX_DRIVES="C=$dir" "$measure" "$@")
  printf 'tmpfs\t%s\t%s\t%s\n' "$name" "$tool" "$line" >>"$results"
}

# pair CASE REPETITION: the engine with ${ours[@]} in $e and krax with ${theirs[@]} in $k.
pair() {
  if [ $(($2 % 2)) -eq 1 ]; then
    run "$1" engine "$e" "$engine" "${ours[@]}"
    run "$1" krax "$k" "$krax" "${theirs[@]}"
  else
    run "$1" krax "$k" "$krax" "${theirs[@]}"
    run "$1" engine "$e" "$engine" "${ours[@]}"
  fi
}

fresh_trees() {
  rm -rf "$work/e" "$work/k"
  mkdir "$work/e" "$work/k"
  e=$work/e
  k=$work/k
  "$fixtures" tree "$e/tree" 100 1000 0
  "$fixtures" tree "$k/tree" 100 1000 0
}

for rep in $(seq 1 "$reps"); do
  echo "repetition $rep of $reps" >&2
  fresh_trees
  ours=(list 'C:\TREE') theirs=(/L /R 'C:\TREE')
  pair "list tree" "$rep"
  ours=(delete 'C:\TREE') theirs=(/R 'C:\TREE')
  pair "delete tree" "$rep"
  for left in "$e/tree" "$k/tree"; do
    if [ -e "$left" ]; then
      echo "engine_bench: $left was not deleted" >&2
      exit 1
    fi
  done
done

# A million lines: the same tree listed by ten entries of one selection.
fresh_trees
selection=$(printf 'C:\\TREE,%.0s' $(seq 1 10))
lines=$(cd "$e" && KRAX_DRIVES="C=$e" "$engine" list "$selection")
echo "1M lines: $lines" >&2
case $lines in
  "1001010 lines; 1000000 Files, 1010 Directories, 2068480 Bytes") ;;
  *) echo "engine_bench: unexpected result: $lines" >&2; exit 1 ;;
esac
run "1M lines" engine "$e" "$engine" list "$selection"

failed_runs engine_bench "$results" && exit 1
print_table "$results" engine krax
