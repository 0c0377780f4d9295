#!/usr/bin/env bash
# Times krax against the tool a user would pick instead, on tmpfs and on the disk, and prints
# one table: per case the median time of each, the median and the range of the per-repetition
# ratios, and the peak memory of each. The two runs of a case are interleaved (the order flips
# at every repetition), each on a tree of its own made the same way just before.
#
#   delete tree   krax /R      100 dirs x 1,000 files          rm -rf
#   list tree     krax /L /R   the same tree                   find -printf '%p %s %T@\n'
#   delete *.bak  krax /R *.BAK, 1 % of 100,000 files match    find -name '*.bak' -delete
#   delete wide   krax /R      one directory of 100,000 files  rm -rf
#   delete deep   krax /R      a tree 5,000 levels deep        rm -rf
#   delete 1M     krax /R      one directory of 1,000,000      rm -rf         (with --million)
#   zero 1 GiB    krax /Z      a file of 1 GiB, flushed        shred -n0 -z -u
#
# krax writes to /dev/null, so it uses its plain presentation.
# Usage: bench/krax_bench.sh [--reps N] [--disk-reps N] [--million] [--zero-mib N]
#                            [--only tmpfs|disk] [build directory]   (default: build-bench)
# The disk is the file system of $KRAX_BENCH_DISK (default /var/tmp). tmpfs is a file system
# mounted for the run when that is allowed, else one under /dev/shm.
set -euo pipefail
cd "$(dirname "$0")/.."

reps=5
disk_reps=3
million=0
zero_mib=1024
places="tmpfs disk"
build=build-bench
while [ $# -gt 0 ]; do
  case $1 in
    --reps) reps=$2; shift 2 ;;
    --disk-reps) disk_reps=$2; shift 2 ;;
    --million) million=1; shift ;;
    --zero-mib) zero_mib=$2; shift 2 ;;
    --only) places=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done

source bench/lib.sh
build_target krax bench_fixtures bench_measure
bin=$(cd "$build" && pwd)
krax=$bin/krax
fixtures=$bin/bench/bench_fixtures
measure=$bin/bench/bench_measure

results=$(mktemp)
mounted=""
work=""
cleanup() {
  [ -n "$work" ] && rm -rf "$work"
  [ -n "$mounted" ] && umount "$mounted" && rmdir "$mounted"
  rm -f "$results"
}
trap cleanup EXIT

# A fresh directory on the place's file system, in $work.
open_place() {
  if [ "$1" = tmpfs ]; then
    mounted=$(mktemp -d)
    if mount -t tmpfs -o size=6g tmpfs "$mounted" 2>/dev/null; then
      work=$mounted/work
      mkdir "$work"
    else
      rmdir "$mounted"
      mounted=""
      work=$(mktemp -d -p /dev/shm)
    fi
  else
    work=$(mktemp -d -p "${KRAX_BENCH_DISK:-/var/tmp}")
  fi
}

close_place() {
  rm -rf "$work"
  work=""
  if [ -n "$mounted" ]; then
    umount "$mounted" && rmdir "$mounted"
    mounted=""
  fi
}

# Empty directories for krax ($k, mapped as drive C: and its working directory) and the peer ($p).
fresh() {
  rm -rf "$work/k" "$work/p"
  mkdir "$work/k" "$work/p"
  k=$work/k
  p=$work/p
}

# run PLACE CASE TOOL DIRECTORY COMMAND...: one measured run from DIRECTORY, added to $results.
run() {
  local place=$1 name=$2 tool=$3 dir=$4 line
  shift 4
  sync
  line=$(cd "$dir" && KRAX_DRIVES="C=$dir" "$measure" "$@")
  printf '%s\t%s\t%s\t%s\n' "$place" "$name" "$tool" "$line" >>"$results"
}

# pair PLACE CASE REPETITION: krax with ${ours[@]} in $k and the peer ${theirs[@]} in $p, the one
# that goes first changing with the repetition.
pair() {
  if [ $(($3 % 2)) -eq 1 ]; then
    run "$1" "$2" krax "$k" "$krax" "${ours[@]}"
    run "$1" "$2" peer "$p" "${theirs[@]}"
  else
    run "$1" "$2" peer "$p" "${theirs[@]}"
    run "$1" "$2" krax "$k" "$krax" "${ours[@]}"
  fi
}

gone() {
  local path
  for path in "$@"; do
    if [ -e "$path" ]; then
      echo "krax_bench: $path was not deleted" >&2
      exit 1
    fi
  done
}

delete_tree() {
  fresh
  "$fixtures" tree "$k/tree" 100 1000 0
  "$fixtures" tree "$p/tree" 100 1000 0
  ours=(/R tree) theirs=(rm -rf tree)
  pair "$1" "delete tree (goal 1.1)" "$2"
  gone "$k/tree" "$p/tree"
}

# The same tree for both: listing changes nothing.
list_tree() {
  if [ ! -d "$work/list/tree" ]; then
    mkdir "$work/list"
    "$fixtures" tree "$work/list/tree" 100 1000 0
  fi
  k=$work/list p=$work/list
  ours=(/L /R tree) theirs=(find tree -printf '%p %s %T@\n')
  pair "$1" "list tree (goal 1.2)" "$2"
}

delete_masked() {
  fresh
  "$fixtures" tree "$k/tree" 100 1000 100
  "$fixtures" tree "$p/tree" 100 1000 100
  ours=(/R 'tree\*.bak') theirs=(find tree -name '*.bak' -delete)
  pair "$1" "delete *.bak (goal 1.5)" "$2"
  gone "$k/tree/directory-100/file-001000.bak" "$p/tree/directory-100/file-001000.bak"
}

delete_wide() {
  fresh
  "$fixtures" wide "$k/wide" "$3"
  "$fixtures" wide "$p/wide" "$3"
  ours=(/R wide) theirs=(rm -rf wide)
  pair "$1" "$4" "$2"
  gone "$k/wide" "$p/wide"
}

delete_deep() {
  fresh
  "$fixtures" deep "$k/deep" 5000
  "$fixtures" deep "$p/deep" 5000
  ours=(/R deep) theirs=(rm -rf deep)
  pair "$1" "delete deep (goal 2, < 16 MiB)" "$2"
  gone "$k/deep" "$p/deep"
}

zero_big() {
  fresh
  "$fixtures" big "$k/big.dat" "$zero_mib"
  "$fixtures" big "$p/big.dat" "$zero_mib"
  ours=(/Z big.dat) theirs=(shred -n0 -z -u big.dat)
  pair "$1" "zero $zero_mib MiB (goal: keep)" "$2"
  gone "$k/big.dat" "$p/big.dat"
}

for place in $places; do
  open_place "$place"
  count=$reps
  [ "$place" = disk ] && count=$disk_reps
  for rep in $(seq 1 "$count"); do
    echo "$place: repetition $rep of $count" >&2
    delete_tree "$place" "$rep"
    list_tree "$place" "$rep"
    delete_masked "$place" "$rep"
    delete_wide "$place" "$rep" 100000 "delete wide (goal 1.1)"
    delete_deep "$place" "$rep"
    zero_big "$place" "$rep"
    if [ "$million" = 1 ] && [ "$rep" -le 3 ]; then
      delete_wide "$place" "$rep" 1000000 "delete 1M (goal 1.2, <= 100 MiB)"
    fi
  done
  close_place
done

failed_runs krax_bench "$results" && exit 1
print_table "$results" krax peer
