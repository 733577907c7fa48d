#!/usr/bin/env bash
# Starts the real game on a virtual X display with the X11 platform plugin, waits for its window,
# checks its size and a few of its pixels on a screenshot, and ends it through the start window's
# Exit button, as a player would. Catches what the screenless platform hides: a missing
# plugin, font or library. The game runs in a private copy of the program folder, as the other
# window tests do, with the player's folders beside it: its start window rewrites the quotation
# counter on every run, which belongs in the player's data folder. The program folder, installed
# read-only and shared, must come out of the run byte for byte as it went in.
# Usage: zelk_under_xvfb.sh <program folder> <grab_screen> <picture out>
set -euo pipefail
source "$(dirname "$0")/../e2e/virtual_screen.sh"
built=$1
grab=$2
picture=$3

mkdir -p "$(dirname "$picture")"
work=$(mktemp -d)
folder="$work/zelk"
mkdir -p "$folder"
cp -r "$built"/. "$folder/"
counter=scenarios/quotation_number.kvx
# Every file of a folder with its checksum, and every folder, by its path inside the folder.
listing() {
	(cd "$1" && find . -type d -printf 'folder %p\n' && find . -type f -exec sha256sum {} +) | LC_ALL=C sort
}
builtBefore=$(listing "$built")
copyBefore=$(listing "$folder")
# The player's folders the game writes into, never a real home.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
xvfb="" zelk=""
cleanup() {
	[ -n "$zelk" ] && kill "$zelk" 2>/dev/null || true
	[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
	rm -rf "$work"
}
trap cleanup EXIT
if ! start_virtual_screen "$work/display"; then
	echo "Xvfb did not start" >&2
	exit 1
fi
export QT_QPA_PLATFORM=xcb
# Leaks are the memory tests' business; here only the start, the window and a clean end count.
export ASAN_OPTIONS=detect_leaks=0

"$folder/zelk" &
zelk=$!
# The process is the private copy's program (once the shell that forked it has become it).
copied=$(readlink -f "$folder/zelk")
running=""
for _ in $(seq 50); do
	running=$(readlink -f "/proc/$zelk/exe" 2>/dev/null || true)
	[ "$running" = "$copied" ] && break
	sleep 0.1
done
if [ "$running" != "$copied" ]; then
	echo "the running program is $running, not the private copy $copied" >&2
	exit 1
fi

# After the splash, the 800 by 600 start window centred on the 1024 by 768 screen: its left edge at
# 112, its top at 84. Its blue octagon border, the Exit button's face at 480, 448 of the window, the
# dark quotation box, and black around the window.
"$grab" "$picture" 60 1024x768 113,300,0000ff 600,537,28498a 600,548,1b3570 140,208,040614 20,20,000000

# Exit ends the program, as a player would leave it.
xdotool mousemove 660 543 click 1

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
# Neither the program folder the game ran in nor the build's is changed, and the counter is the
# player's own.
if [ "$(listing "$folder")" != "$copyBefore" ]; then
	echo "the run changed its program folder:" >&2
	diff <(echo "$copyBefore") <(listing "$folder") >&2 || true
	exit 1
fi
if [ "$(listing "$built")" != "$builtBefore" ]; then
	echo "the run changed the build's program folder $built" >&2
	exit 1
fi
if [ ! -s "$XDG_DATA_HOME/zelk/$counter" ]; then
	echo "the run wrote no quotation counter into the player's data folder" >&2
	exit 1
fi
