#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all (or those whose name matches $1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j "$(nproc)"
for b in $(find build-bench/tests -type f -executable -name 'bench_*' | sort); do
  case "$(basename "$b")" in *"${1:-}"*) echo "== $(basename "$b")"; "$b" --benchmark_min_time=0.2 ;; esac
done
