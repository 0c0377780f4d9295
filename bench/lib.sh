# Shared by the benchmark scripts, which source it from the project's root with $build set.

# Builds targets of the project into $build, configured with the project's defaults and the
# benchmarks, and makes sure /usr/bin/time is there to measure peak memory.
build_target() {
  if [ ! -x /usr/bin/time ]; then
    apt-get install -y time >/dev/null
  fi
  cmake -S . -B "$build" -G Ninja -DKRAX_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target "$@" -j2 >/dev/null
}

# One run of a command, its output thrown away: "seconds peak-KiB".
measure_once() {
  /usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null </dev/null | tail -1
}

# The best of three runs: "seconds peak-KiB".
measure_best() {
  local best="" line
  for _ in 1 2 3; do
    line=$(measure_once "$@")
    if [ -z "$best" ] || awk -v a="${line%% *}" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
  done
  echo "$best"
}

# failed_runs NAME RESULTS: names, on standard error, every run of RESULTS (tab-separated lines
# "place case tool measure", the measure being "seconds peak-KiB exit-status") that did not
# end with status 0; true when there was one.
failed_runs() {
  awk -F'\t' -v name="$1" '{ split($4, m, " "); if (m[3] != 0) { print name ": " $0; bad = 1 } }
                           END { exit !bad }' "$2" >&2
}

# print_table RESULTS OURS THEIRS: per place and case, the median time of each tool, the median
# and the range of the per-repetition ratios OURS / THEIRS, and the peak memory of each. A case
# that THEIRS did not run shows OURS alone.
print_table() {
  awk -F'\t' -v ours_name="$2" -v theirs_name="$3" '
    function median(list, n,   i, j, t, a) {
      for (i = 1; i <= n; i++) a[i] = list[i]
      for (i = 2; i <= n; i++)
        for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    {
      split($4, m, " ")
      key = $1 SUBSEP $2
      if (!(key in seen)) { seen[key] = 1; order[++keys] = key }
      n = ++count[key, $3]
      time[key, $3, n] = m[1]
      if (m[2] > peak[key, $3]) peak[key, $3] = m[2]
    }
    END {
      printf "| file system | case | %s s | %s s | %s / %s (median) | range | %s MiB | %s MiB |\n",
             ours_name, theirs_name, ours_name, theirs_name, ours_name, theirs_name
      printf "|---|---|---|---|---|---|---|---|\n"
      for (i = 1; i <= keys; i++) {
        key = order[i]
        split(key, part, SUBSEP)
        n = count[key, ours_name]
        for (r = 1; r <= n; r++) ours[r] = time[key, ours_name, r]
        if (count[key, theirs_name] == 0) {
          printf "| %s | %s | %.3f | - | - | - | %.1f | - |\n", part[1], part[2],
                 median(ours, n), peak[key, ours_name] / 1024
          continue
        }
        lo = 1e9; hi = 0
        for (r = 1; r <= n; r++) {
          theirs[r] = time[key, theirs_name, r]
          ratio[r] = theirs[r] > 0 ? ours[r] / theirs[r] : 0
          if (ratio[r] < lo) lo = ratio[r]
          if (ratio[r] > hi) hi = ratio[r]
        }
        printf "| %s | %s | %.3f | %.3f | %.2f | %.2f-%.2f | %.1f | %.1f |\n", part[1], part[2],
               median(ours, n), median(theirs, n), median(ratio, n), lo, hi,
               peak[key, ours_name] / 1024, peak[key, theirs_name] / 1024
      }
    }' "$1"
}
