#!/usr/bin/env bash
# Starts the real game on a virtual X display with the X11 platform plugin, waits for its window,
# checks its size and a few of its pixels on a screenshot, and ends it through its close button and
# the confirmation, as a player would. Catches what the screenless platform hides: a missing
# plugin, font or library. Usage: zelk_under_xvfb.sh <program folder> <grab_screen> <picture out>
set -euo pipefail
folder=$1
grab=$2
picture=$3

mkdir -p "$(dirname "$picture")"
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
zelk=""
cleanup() {
	[ -n "$zelk" ] && kill "$zelk" 2>/dev/null || true
	kill "$xvfb" 2>/dev/null || true
	rm -f "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 100); do
	[ -s "$displayfile" ] && break
	sleep 0.1
done
export DISPLAY=":$(head -n1 "$displayfile")"
export QT_QPA_PLATFORM=xcb
# Leaks are the memory tests' business; here only the start, the window and a clean end count.
export ASAN_OPTIONS=detect_leaks=0

"$folder/zelk" &
zelk=$!

# The 800 by 600 window centred on the 1024 by 768 screen: its left edge at 112, its top at 84. The
# navy title strip and footer, the window's own dark blue beside the map, black around the window.
"$grab" "$picture" 60 1024x768 712,96,000080 712,674,000080 634,284,000040 50,50,000000 1000,700,000000

# The close button asks first; the message window is centred on the screen, its Yes button at
# 71..156, 104..127 of its 330 by 162.
xdotool mousemove 883 96 click 1
"$grab" "${picture%.png}-question.png" 30 1024x768 357,315,000080
xdotool mousemove 457 418 click 1

for _ in $(seq 300); do
	kill -0 "$zelk" 2>/dev/null || break
	sleep 0.1
done
status=0
wait "$zelk" || status=$?
zelk=""
if [ "$status" -ne 0 ]; then
	echo "zelk ended with status $status" >&2
	exit 1
fi
