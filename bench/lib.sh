# Shared by the benchmark scripts, which source it from the project's root with $build set.

# Builds targets of the project into $build, configured with the project's defaults, and
# makes sure /usr/bin/time is there to measure peak memory.
build_target() {
  if [ ! -x /usr/bin/time ]; then
    apt-get install -y time >/dev/null
  fi
  cmake -S . -B "$build" -G Ninja >/dev/null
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
