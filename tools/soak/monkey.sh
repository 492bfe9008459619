#!/usr/bin/env bash
# Lets the monkey play from each kind of save, online and offline, over many seeds, and fails on
# a crash, a sanitizer's report, a logged error, a dead end or a balance below zero.
#
#   tools/soak/monkey.sh [--build DIR] [--seconds N] [--seeds FIRST-LAST] [--saves "fresh rich story"]
#                        [--modes "online offline"] [--jobs N] [--out DIR]
#
# Each run plays N seconds of game time on its own save; its log and save stay in the out folder.
# The seed also chooses where the monkey is let loose (entries/): the menu, the garage, a run or
# the story's street. A fresh save always starts at the beginning, with the sign-in.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
entries=(menu garage run story)
build=$root/build-sanitize seconds=300 seeds=1-4 saves="fresh rich story" modes="online offline"
jobs=3 out=
while (($#)); do
  case $1 in
    --build) build=$(readlink -f "$2") ;;
    --seconds) seconds=$2 ;;
    --seeds) seeds=$2 ;;
    --saves) saves=$2 ;;
    --modes) modes=$2 ;;
    --jobs) jobs=$2 ;;
    --out) out=$2 ;;
    *) sed -n '2,8s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
  shift 2
done
[ -x "$build/playtest" ] || { echo "no $build/playtest: build it first" >&2; exit 2; }
out=${out:-$(mktemp -d -t kolvar-monkey.XXXXXX)}
mkdir -p "$out"
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizer/leaks.supp:print_suppressions=0}

# One run: SAVE MODE SEED ENTRY. Prints "SAVE MODE SEED SECONDS ENTRY ok|FAILED reason".
play_one() {
  local save=$1 mode=$2 seed=$3 entry=$4 name="$1-$2-$3"
  local folder=$out/$name flags=()
  rm -rf "$folder" && mkdir -p "$folder/data"
  [ "$mode" = offline ] && flags=(--offline)
  printf 'include %s\ninclude %s\nmonkey %s\n' "$root/tools/soak/saves/$save.play" \
    "$root/tools/soak/entries/$entry.play" "$seconds" >"$folder/play"
  local status=ok
  if ! nice -n 5 "$build/playtest" --content-dir "$build/content" --data-dir "$folder/data" \
      --seed "$seed" "${flags[@]}" "$folder/play" >"$folder/log" 2>&1; then
    status="FAILED $(grep -m1 -E 'FAILED|ERROR: |runtime error' "$folder/log" | cut -c1-160)"
  elif grep -qE 'ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:' "$folder/log"; then
    status="FAILED $(grep -m1 -E 'Sanitizer|runtime error' "$folder/log" | cut -c1-160)"
  elif ! /usr/bin/python3 "$root/tools/soak/check_save.py" "$folder/data/save.db" >"$folder/check"; then
    status="FAILED $(head -n1 "$folder/check")"
  fi
  echo "$save $mode $seed $seconds $entry $status"
}
export -f play_one
export root build seconds out

first=${seeds%-*} last=${seeds#*-}
for seed in $(seq "$first" "$last"); do
  for save in $saves; do
    entry=${entries[(seed - 1) % ${#entries[@]}]}
    [ "$save" = fresh ] && entry=menu
    for mode in $modes; do echo "$save $mode $seed $entry"; done
  done
done | xargs -P "$jobs" -L 1 bash -c 'play_one "$@"' _ | tee "$out/results"

echo "--- $out"
awk '{ key = $1 " " $2; runs[key]++; time[key] += $4; if ($6 != "ok") bad[key]++ }
     END { for (key in runs) printf "%-16s %3d runs %6.0f s of play %3d failed\n", key, runs[key], time[key], bad[key] }' \
  "$out/results" | sort
echo "touches in each open scene:"
grep -h '^monkey touches' "$out"/*/log | cut -d: -f2- | tr ';' '\n' | grep = |
  awk -F= '{ touches[$1] += $2 } END { for (scene in touches) printf " %s %d\n", scene, touches[scene] }' | sort
! grep -q FAILED "$out/results"
