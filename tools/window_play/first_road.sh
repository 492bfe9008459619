#!/usr/bin/env bash
# Plays the first road in a real window on a virtual display, with the mouse and the keys as a
# person would: an empty data folder, the sign-in, the first taxi, the lesson, a normal run that
# ends in a crash, and home. It takes a picture at each stop; look at them afterwards.
#
#   tools/window_play/first_road.sh [PICTURES_DIR]
#
# The game runs in real time, so the waits are generous; on a busy machine raise them with
# KOLVAR_WAIT_SCALE=2. Needs xvfb, xdotool and Python's PIL; ./play builds the game first.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
game=$root/build/kolvar
pictures=$(readlink -f "${1:-/tmp/kolvar-first-road}")
scale=${KOLVAR_WAIT_SCALE:-1}
[[ -x $game ]] || { echo "build the game first: ./play --help" >&2; exit 1; }
mkdir -p "$pictures"
work=$(mktemp -d)
data=$work/data
mkdir "$data"

# A display of the game's own size; the server names a free one.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
server=$!
read -r number <"$work/display"
export DISPLAY=:$number SDL_VIDEODRIVER=x11
"$game" --data-dir "$data" >"$pictures/game.log" 2>&1 &
player=$!
trap 'kill $player $server 2>/dev/null; rm -rf "$work"' EXIT

pause() { sleep "$(awk "BEGIN { print $1 * $scale }")"; }
shot() { /usr/bin/python3 -c "from PIL import ImageGrab; ImageGrab.grab(xdisplay='$DISPLAY').save('$pictures/$1.png')"; }
click() { xdotool mousemove "$1" "$2" click 1; pause "${3:-1}"; }
hold() { xdotool keydown "$1"; pause "$2"; xdotool keyup "$1"; }

xdotool search --sync --name '^Kolvar$' >/dev/null
pause 15
shot 01_sign_in
click 640 295 0.5                                        # the name field
xdotool key --delay 150 Arabic_seen Arabic_alef Arabic_ra Arabic_alef
click 530 400                                            # a woman driver
shot 02_named
click 640 530 10                                         # sign in
shot 03_first_taxi
click 640 650 30                                         # take it: the lesson starts
shot 04_welcome
click 640 470 3                                          # OK
shot 05_key_hint
hold d 7                                                 # the key, on D
pause 3
shot 06_gas_hint
hold d 9                                                 # the pedal
pause 2
shot 07_lane_hint
xdotool key s                                            # to the kerb lane
pause 30
shot 08_brake_hint
hold a 12                                                # stop by the passenger
shot 09_boarded
pause 6
hold a 14                                                # stop where they get out
pause 8
shot 10_lesson_done
xdotool key Return
pause 3
shot 11_lesson_game_over
click 745 667 15                                         # home
shot 12_menu
click 1105 645 6                                         # drive
shot 13_city_map
click 640 315 8                                          # the bazaar
shot 14_garage
click 153 647 20                                         # off to the road
shot 15_run_start
hold d 6                                                 # the key
xdotool keydown d                                        # flat out, changing lane now and then
pause 5
xdotool key w
pause 8
xdotool key w
pause 15
xdotool keyup d
shot 16_second_chance
click 640 656 6                                          # no, the end
shot 17_game_over
click 960 667 15                                         # home
shot 18_menu_again
grep -q '\[error\]' "$pictures/game.log" && { echo "the game logged an error" >&2; exit 1; }
echo "pictures in $pictures"
