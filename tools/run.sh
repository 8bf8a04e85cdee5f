#!/usr/bin/env bash
# Sets up this machine, builds the optimised program and starts it on the bundled resources: the
# main window opens on the task list. Arguments go to the program (tarvalon --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVALON_TESTS=OFF >/dev/null
cmake --build build-release --target tarvalon
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start the program from a desktop session (or set DISPLAY)." >&2
  exit 1
fi
exec build-release/ui/tarvalon "$@"
