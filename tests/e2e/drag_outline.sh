#!/usr/bin/env bash
# Starts the real game on a virtual X display and drags a message window by its title strip, but
# closes the message with the space bar before the button is let go, as a player may. The dotted
# outline of the drag must leave the screen with the message; the release, which then lands outside
# every window, the mouse moving over the start window and a click on its picture must neither bring
# the outline back nor move the start window. The screen at the end is kept as a picture.
# Usage: drag_outline.sh <program folder> <grab_screen> <picture out>
set -euo pipefail
source "$(dirname "$0")/virtual_screen.sh"
built=$1
grab=$2
picture=$3

mkdir -p "$(dirname "$picture")"
work=$(mktemp -d)
xvfb="" zelk=""
cleanup() {
	[ -n "$zelk" ] && kill "$zelk" 2>/dev/null || true
	[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
	rm -rf "$work"
}
trap cleanup EXIT
fail() {
	echo "$*" >&2
	[ -n "${DISPLAY:-}" ] && echo "windows on the screen: $(viewable | tr '\n' ' ')" >&2
	exit 1
}

folder="$work/zelk"
mkdir -p "$folder"
cp -r "$built"/. "$folder/"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb
start_virtual_screen "$work/display" || fail "Xvfb did not start"

# The game's windows that are on the screen now, as WIDTHxHEIGHT+LEFT+TOP, one a line. Windows that
# were made and hidden stay in the tree, so each one's map state is asked.
viewable() {
	xwininfo -root -tree | awk '/"zelk"/ {print $1}' | while read -r id; do
		xwininfo -id "$id" 2>/dev/null | awk '
			/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
			/Width:/ {w = $NF} /Height:/ {h = $NF} /Map State/ {state = $NF}
			END {if (state == "IsViewable") print w "x" h "+" x "+" y}'
	done
}
# wait_for <seconds> <what> <command...>: until the command succeeds.
wait_for() {
	local until=$((SECONDS + $1)) what=$2
	shift 2
	while ((SECONDS < until)); do
		"$@" && return 0
		sleep 0.1
	done
	"$@" || fail "$what"
}
# Read whole before looking: grep stopping early would break the listing's pipe.
shows() {
	local now
	now=$(viewable)
	grep -qx "$1" <<<"$now"
}
lacks() {
	local now
	now=$(viewable)
	! grep -q "^$1+" <<<"$now"
}

start=800x600+112+84 message=330x162+347+303 outline=331x163

(cd "$folder" && exec ./zelk) &
zelk=$!
wait_for 60 "the start window did not come" shows "$start"
# The start window takes clicks once it has painted its buttons.
"$grab" "$work/start.png" 30 1024x768 600,537,28498a >/dev/null || fail "the start window did not paint"

# Candidate Editor: a message tells how to start the editor.
xdotool mousemove 516 567 click 1
wait_for 30 "the message did not come" shows "$message"

# Pressed on the message's title strip: the drag's outline shows, one pixel outside the message.
xdotool mousemove 497 313 mousedown 1
wait_for 30 "a press on the title strip showed no outline" shows "$outline+346+302"

# Space closes the message with the button still down.
xdotool key space
wait_for 30 "space did not close the message" lacks 330x162
wait_for 10 "the outline stayed after its message closed" lacks "$outline"

# Let go outside every window, move over the start window, click its picture.
xdotool mousemove 1010 10 mouseup 1
for at in "300 200" "600 400" "700 450"; do
	xdotool mousemove $at
	sleep 0.2
done
xdotool mousemove 300 300 click 1
sleep 1
lacks "$outline" || fail "the outline came back as the mouse went on"
shows "$start" || fail "the click on the start window's picture moved it"
"$grab" "$picture" 10 1024x768 600,537,28498a >/dev/null || fail "the start window is not where it was"

# Exit ends the program.
xdotool mousemove 660 543 click 1
for _ in $(seq 300); do
	kill -0 "$zelk" 2>/dev/null || break
	sleep 0.1
done
status=0
wait "$zelk" || status=$?
zelk=""
[ "$status" -eq 0 ] || fail "zelk ended with status $status"
