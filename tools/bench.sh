#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all (or those whose name matches $1).
#   bench.sh ui   the window benchmarks on one Xvfb of their own: the minimal reference frame and
#                 the program started ten times each in the same run, then every bench_ui_*
#                 binary; ends with one table of the figures against their goals.
# JOBS sets the build's parallel jobs (default 3: the machine is shared).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j "${JOBS:-3}"

if [ "${1:-}" = ui ]; then
  out=build-bench/bench-ui
  rm -rf "$out" && mkdir -p "$out"
  xvfb_pid=
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
  for n in $(seq 140 180); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    break
  done
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.05; done
  export GDK_BACKEND=x11 NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
  # The start-up first, on a quiet machine: the reference and the program in the same run.
  for b in bench_ui_startup $(find build-bench/tests -type f -executable -name 'bench_ui_*' \
                                -printf '%f\n' | grep -v '^bench_ui_startup$' | sort); do
    path=$(find build-bench/tests -type f -executable -name "$b" | head -1)
    echo "== $b"
    # A benchmark that fails leaves its figures out: the table names them as not run.
    "$path" --benchmark_min_time=0.2 --benchmark_out="$out/$b.json" --benchmark_out_format=json ||
      { echo "== $b failed"; rm -f "$out/$b.json"; }
  done
  python3 tools/bench_ui_table.py "$out"
  exit 0
fi

for b in $(find build-bench/tests -type f -executable -name 'bench_*' | sort); do
  case "$(basename "$b")" in *"${1:-}"*) echo "== $(basename "$b")"; "$b" --benchmark_min_time=0.2 ;; esac
done
