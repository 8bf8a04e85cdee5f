#!/usr/bin/env bash
# Profiles the window scenarios of the benchmarks by instruction count under callgrind, so the
# machine's load does not change the figures:
#   startup    the program from its start to its first idle moment (TARVALON_STARTUP_PROBE), beside
#              the reference frame (startup_minimal_frame) to its first idle moment
#   personal   the switch from the partner's personal data to the filer's  (bench_ui_screen_switch)
#   largest    the switch to the largest screen                            (bench_ui_screen_switch)
#   refresh    the refresh after an edit of the filer's name               (bench_ui_screen)
# The switches and the refresh are the benchmarks' own steps, each run five times with only the
# step counted; their figures are per step. Prints one table of instructions per scenario, then
# each scenario's top entries by inclusive cost (callgrind_annotate).
#
# Usage: tools/profile-ui.sh [BUILD_DIR] [SCENARIO...]
#   BUILD_DIR  a Release build to take (default build-bench, configured and built when missing:
#              JOBS parallel jobs, default 3); the profiles go to BUILD_DIR/profile-ui
#   TOP        how many entries per scenario (default 30)
#   REPORT_ONLY=1  prints the table and entries of the profiles the last run left, runs nothing
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
if [ $# -gt 0 ] && [ -d "$1" -o ! -e "$1" ] && [[ "$1" != startup && "$1" != personal &&
                                                   "$1" != largest && "$1" != refresh ]]; then
  build=$1
  shift
fi
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(startup personal largest refresh)
top=${TOP:-30}

for tool in valgrind callgrind_annotate Xvfb; do
  command -v "$tool" >/dev/null || { echo "profile-ui: $tool is missing (apt-get install valgrind xvfb)" >&2; exit 2; }
done
[ -e /usr/include/valgrind/callgrind.h ] ||
  { echo "profile-ui: valgrind's headers are missing: the steps cannot be counted" >&2; exit 2; }

report_only=${REPORT_ONLY:-0}
if [ "$report_only" != 1 ] && [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
[ "$report_only" = 1 ] || grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" ||
  { echo "profile-ui: $build is not a Release build" >&2; exit 2; }
out=$build/profile-ui
if [ "$report_only" != 1 ]; then
  cmake --build "$build" -j "${JOBS:-3}" --target tarvalon startup_minimal_frame \
    bench_ui_screen_switch bench_ui_screen
  rm -rf "$out" && mkdir -p "$out"
fi
home=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
for n in $(seq 181 220); do
  [ "$report_only" = 1 ] && break
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  break
done
[ -n "$xvfb_pid" ] || [ "$report_only" = 1 ] || { echo "profile-ui: no free display" >&2; exit 2; }
for _ in $(seq 100); do
  [ "$report_only" = 1 ] || [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break
  sleep 0.05
done
export GDK_BACKEND=x11 NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory TARVALON_SCREEN_READER=0
export HOME=$home
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR XDG_DATA_HOME

binary() { find "$build" -type f -executable -name "$1" | head -1; }

# A whole process up to its first idle moment: callgrind dumps the counts before the function
# that reports that moment runs; that first part is the profile.
profile_start() {
  local name=$1 program=$2 idle=$3
  rm -f "$out/$name.out"*
  TARVALON_STARTUP_PROBE=1 valgrind --tool=callgrind --dump-before="$idle" \
    --callgrind-out-file="$out/$name.out" "$program" >"$out/$name.log" 2>&1 || true
  if [ -f "$out/$name.out.1" ]; then
    mv "$out/$name.out.1" "$out/$name.callgrind"
  else
    echo "profile-ui: $name did not reach its first idle moment (see $out/$name.log)" >&2
    return 1
  fi
}

# A benchmark binary's scenario: only its counted steps.
profile_steps() {
  local name=$1 program=$2
  TARVALON_PROFILE_SCENARIO=$name valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$out/$name.callgrind" "$program" >"$out/$name.log" 2>&1 ||
    { echo "profile-ui: $name failed (see $out/$name.log)" >&2; return 1; }
}

total() {  # the instructions of a profile
  callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ && !done { gsub(",", "", $1); print $1; done = 1 }'
}

declare -A per_step=([startup]=1 [frame]=1 [personal]=5 [largest]=5 [refresh]=5)
declare -A what=(
  [startup]="start-up to the first idle"
  [frame]="reference frame to the first idle"
  [personal]="switch between the personal data (per switch)"
  [largest]="switch to the largest screen (per switch)"
  [refresh]="refresh after an edit (per edit)")
ran=()
for scenario in "${scenarios[@]}"; do
  if [ "${REPORT_ONLY:-0}" = 1 ]; then
    [ "$scenario" = startup ] && ran+=(startup frame) || ran+=("$scenario")
    continue
  fi
  echo "== $scenario" >&2
  case $scenario in
    startup)
      profile_start startup "$(binary tarvalon)" '*OnIdleProbe*' && ran+=(startup)
      profile_start frame "$(binary startup_minimal_frame)" '*OnFirstIdle*' && ran+=(frame) ;;
    personal | largest)
      profile_steps "$scenario" "$(binary bench_ui_screen_switch)" && ran+=("$scenario") ;;
    refresh)
      profile_steps refresh "$(binary bench_ui_screen)" && ran+=(refresh) ;;
    *) echo "profile-ui: no scenario $scenario" >&2; exit 2 ;;
  esac
done

echo
echo "| scenario | instructions | profile |"
echo "|---|---:|---|"
for name in "${ran[@]}"; do
  instructions=$(total "$out/$name.callgrind")
  [ -n "$instructions" ] && [ "$instructions" -gt 0 ] ||
    { echo "| ${what[$name]} | nothing counted | |"; continue; }
  printf '| %s | %s | %s |\n' "${what[$name]}" \
    "$(echo $((instructions / per_step[$name])) | sed ':a; s/\B[0-9]\{3\}\>/,&/; ta')" "$name"
done
if [ -f "$out/startup.callgrind" ] && [ -f "$out/frame.callgrind" ]; then
  awk -v p="$(total "$out/startup.callgrind")" -v f="$(total "$out/frame.callgrind")" \
    'BEGIN { if (f > 0) printf "| start-up against the reference frame | %.2f x | |\n", p / f }'
fi

for name in "${ran[@]}"; do
  echo
  echo "### $name: the top $top by inclusive cost (all steps)"
  echo '```'
  callgrind_annotate --inclusive=yes "$out/$name.callgrind" 2>/dev/null |
    awk -v top="$top" '/file:function/ { on = 1; getline; next }
                       on && NF && shown < top { print substr($0, 1, 200); shown++ }' 
  echo '```'
done
echo
echo "The profiles: $out/*.callgrind (callgrind_annotate, kcachegrind)." >&2
