#!/usr/bin/env bash
# Sets up this machine, builds the optimised program and starts it on the bundled resources.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVALON_TESTS=OFF >/dev/null
cmake --build build-release --target tarvalon
exec build-release/ui/tarvalon "$@"
