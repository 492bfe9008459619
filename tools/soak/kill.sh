#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments of shopping and of driving, reopens each save, and
# checks that it loads to the menu and that no price was paid for nothing.
#
#   tools/soak/kill.sh [--build DIR] [--kills N] [--jobs N] [--out DIR]
#
# Odd kills come while a player buys one of everything in the garage, offline (kill/shop.play,
# from kill/shopper.play): every coin and gem gone must be in something owned, and the reverse.
# Even kills come during a run, every other one online (kill/drive.play, from kill/driver.play):
# no car may leave the garage.
# Either way nothing stored may go below zero, and the game must reopen the save without an error.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-sanitize kills=200 jobs=3 out=
while (($#)); do
  case $1 in
    --build) build=$(readlink -f "$2") ;;
    --kills) kills=$2 ;;
    --jobs) jobs=$2 ;;
    --out) out=$2 ;;
    *) sed -n '2,10s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
  shift 2
done
[ -x "$build/playtest" ] || { echo "no $build/playtest: build it first" >&2; exit 2; }
out=${out:-$(mktemp -d -t kolvar-kill.XXXXXX)}
mkdir -p "$out"
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizer/leaks.supp:print_suppressions=0}
soak=$root/tools/soak
game() { nice -n 5 "$build/playtest" --content-dir "$build/content" "$@"; }

# The two starting saves; how long a whole play from each takes here, and when its first
# `print` comes, once the game has loaded, in milliseconds.
for kind in shop drive; do
  start=$out/start-$kind
  rm -rf "$start" && mkdir -p "$start"
  person=$([ $kind = shop ] && echo shopper || echo driver)
  game --data-dir "$start" "$soak/kill/$person.play" >"$out/start-$kind.log" 2>&1
  rm -rf "$out/whole-$kind" && cp -r "$start" "$out/whole-$kind"
  begin=$(date +%s%N)
  game --data-dir "$out/whole-$kind" --offline "$soak/kill/$kind.play" 2>&1 |
    while IFS= read -r line; do
      [[ $line == pref* && ! -e $out/whole-$kind.from ]] &&
        echo $(( ($(date +%s%N) - begin) / 1000000 )) >"$out/whole-$kind.from"
      echo "$line"
    done >"$out/whole-$kind.log" ||
    { echo "an uninterrupted $kind fails: see $out/whole-$kind.log" >&2; exit 1; }
  echo $(( ($(date +%s%N) - begin) / 1000000 )) >"$out/whole-$kind.ms"
done

# One kill: NUMBER. Prints "NUMBER KIND-MODE MS killed|finished ok|FAILED reason [bought N]", the
# moment counted from the loading's end for three kills in four.
kill_one() {
  local number=$1 kind=shop check=--since mode=offline
  ((number % 2)) || kind=drive check=--kept
  ((number % 4)) || mode=online
  local folder=$out/kill-$number whole_ms from=0 moment
  whole_ms=$(cat "$out/whole-$kind.ms")
  # Three kills in four come after the loading, while the player shops or drives: counted from
  # when this game's first print comes, as a busy machine loads more slowly.
  ((number % 4 == 1)) || from=$(cat "$out/whole-$kind.from")
  moment=$(( (RANDOM * 32768 + RANDOM) % (whole_ms - from) ))
  rm -rf "$folder" && cp -r "$out/start-$kind" "$folder"
  local flags=()
  [ $mode = offline ] && flags=(--offline)
  # Started directly, so that the process killed is the game itself: nice becomes it.
  nice -n 5 "$build/playtest" --content-dir "$build/content" --data-dir "$folder" --seed "$number" \
    "${flags[@]}" "$soak/kill/$kind.play" >"$folder.log" 2>&1 &
  local game=$! ended=killed
  if ((from > 0)); then
    until grep -q '^pref' "$folder.log" || ! kill -0 "$game" 2>/dev/null; do sleep 0.02; done
  fi
  sleep "$(printf '%d.%03d' $((moment / 1000)) $((moment % 1000)))"
  kill -KILL "$game" 2>/dev/null || ended=finished
  wait "$game" 2>/dev/null || true

  local status=ok
  if ! /usr/bin/python3 "$soak/check_save.py" "$folder/save.db" "$check" "$out/start-$kind/save.db" \
      >"$folder.check" 2>"$folder.bought"; then
    status="FAILED as left: $(head -n1 "$folder.check")"
  elif ! printf 'until scene Menu within 60\nuntil ready Play within 30\nwait 2\n' |
      game --data-dir "$folder" --seed "$number" - >"$folder.reopen" 2>&1; then
    status="FAILED reopening: $(grep -m1 -A1 FAILED "$folder.reopen" | tr '\n' ' ' | cut -c1-200)"
  elif ! /usr/bin/python3 "$soak/check_save.py" "$folder/save.db" "$check" "$out/start-$kind/save.db" \
      >"$folder.check" 2>"$folder.bought"; then
    status="FAILED reopened: $(head -n1 "$folder.check")"
  fi
  echo "$number $kind-$mode $moment $ended $status $(tail -n1 "$folder.bought" 2>/dev/null)"
}
export -f kill_one game
export out soak build

seq 1 "$kills" | xargs -P "$jobs" -I{} bash -c 'kill_one {}' |
  tee "$out/results"

echo "--- $out"
awk '{ runs[$2]++; if ($4 == "killed") killed[$2]++; if ($5 != "ok") bad[$2]++ }
     END { for (kind in runs) printf "%-6s %3d runs %3d killed mid-play %3d failed\n", kind, runs[kind], killed[kind], bad[kind] }' \
  "$out/results" | sort
! grep -q FAILED "$out/results"
