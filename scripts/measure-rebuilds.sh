#!/usr/bin/env bash
# Build-speed figures with ccache off: the clean build, then the rebuild after
# touching each widely included header: compile units rebuilt, wall time, and
# the CPU time of the build (user + system), which other load on the machine
# disturbs less than the wall time.
# Usage: scripts/measure-rebuilds.sh <source dir> <build dir> [jobs, default 8]
# The build dir is wiped and configured as `make build-test` does.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 <source dir> <build dir> [jobs]" >&2
  exit 2
fi
SRC=$(realpath "$1")
BUILD=$2
JOBS=${3:-8}
export CCACHE_DISABLE=1
HEADERS=(src/platform/mfc/CString.h src/platform/mfc/StringFormat.h src/platform/mfc/Types.h
         src/model/DrawObject.h src/platform/gdi/fills/CFill.h)

# Runs the build; prints "<compile units> <wall s> <cpu s>". The units are
# counted from the build's own output: `ninja -n` stops at the glob check.
build() {
  local log times
  log=$(mktemp)
  times=$(mktemp)
  TIMEFORMAT='%R %U %S'
  { time cmake --build "$BUILD" -j "$JOBS" > "$log"; } 2> "$times"
  read -r wall user sys < "$times"
  echo "$(grep -c 'Building CXX' "$log" || true) $wall $(echo "$user + $sys" | bc)"
  rm -f "$log" "$times"
}

row() { printf '%-34s %6s %9.1f %9.1f\n' "$@"; }

rm -rf "$BUILD"
cmake -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON > /dev/null
echo "source: $SRC ($(git -C "$SRC" rev-parse --short HEAD 2>/dev/null || echo '?'))"
echo "machine: $(nproc) cores, -j$JOBS, ccache off; load at start: $(uptime | sed 's/.*load average: //')"
printf '%-34s %6s %9s %9s\n' "edit" "units" "wall (s)" "cpu (s)"
read -r units wall cpu < <(build)
row "clean build" "$units" "$wall" "$cpu"
for h in "${HEADERS[@]}"; do
  if [ ! -f "$SRC/$h" ]; then
    printf '%-34s %6s\n' "$h" "absent"
    continue
  fi
  touch "$SRC/$h"
  read -r units wall cpu < <(build)
  row "$h" "$units" "$wall" "$cpu"
done
echo "load at end: $(uptime | sed 's/.*load average: //')"
# delete expressions, not comments or "= delete" declarations.
deletes=$(find "$SRC/src" -name '*.h' -o -name '*.cpp' | xargs sed 's://.*$::' | grep -Ev '= *delete\b' | grep -ow 'delete' | wc -l)
echo "delete expressions in src/: $deletes"
