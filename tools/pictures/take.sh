#!/usr/bin/env bash
# Plays every journey at each screen size and keeps the pictures its `shot` steps take, then lays
# them out in contact sheets, one for each area and size.
#
#   tools/pictures/take.sh OUT [JOURNEY_FILTER]
#
# OUT/SIZE/JOURNEY/ holds a journey's pictures and its log; OUT/sheets/AREA-SIZE.png the sheets.
# A journey that fails at one size is named at the end: at another size than its own a control
# may have left the screen. KOLVAR_SIZES overrides the sizes, KOLVAR_JOBS the journeys played at
# once.
set -uo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
out=$(readlink -f "${1:?give a folder for the pictures}")
mkdir -p "$out"
filter=${2:-}
sizes=${KOLVAR_SIZES:-1280x720 1024x768 2340x1080}
jobs=${KOLVAR_JOBS:-6}
playtest="$root/build/playtest"
[[ -x $playtest ]] || { echo "build the game first: cmake --build build --target playtest" >&2; exit 1; }

cd "$root/tests/journeys"
mapfile -t journeys < <(find . -name '*.play' ! -name '_*' | sed 's|^\./||' | grep -- "$filter" | sort)

play_one() {
  local size=$1 journey=$2 dir="$out/$1/${2%.play}"
  mkdir -p "$dir"
  if (cd "$dir" && "$playtest" --size "$size" "$root/tests/journeys/$journey") >"$dir/log.txt" 2>&1; then
    echo "ok    $size $journey"
  else
    echo "FAIL  $size $journey"
  fi
}
export -f play_one
export out root playtest

for size in $sizes; do
  for journey in "${journeys[@]}"; do echo "$size $journey"; done
done | xargs -P "$jobs" -L 1 bash -c 'play_one "$0" "$1"' | tee "$out/results.txt"

/usr/bin/python3 "$root/tools/pictures/sheets.py" "$out"
echo "failed:"
grep '^FAIL' "$out/results.txt" || echo "  none"
