#!/usr/bin/env bash
# Starts the real game on a virtual X display, once with sound on (the shipped options) and once with
# the player's options turning it off, and watches its first window, the intro's splash: it must show
# its picture, and stay mapped for the drum roll's length (read here from the sound's own header) or,
# without sound, for the two-second pause. Whether the machine has a sound device or not, a
# synchronous sound takes its length; this one has none, so a sound that returned at once would
# take the splash off the screen in a few milliseconds. Then twice more with the player's own drum
# roll forged, once a header claiming its samples last hours (a byte rate of 1) and once a pipe in
# the file's place: neither may hold the intro, and the start window must be up within seconds.
# Usage: intro_splash.sh <program folder> <grab_screen> <folder for the pictures>
set -euo pipefail
source "$(dirname "$0")/virtual_screen.sh"
built=$1
grab=$2
pictures=$3

mkdir -p "$pictures"
work=$(mktemp -d)
xvfb="" zelk="" watcher="" grabber=""
cleanup() {
	[ -n "$zelk" ] && kill "$zelk" 2>/dev/null || true
	[ -n "$watcher" ] && kill "$watcher" 2>/dev/null || true
	[ -n "$grabber" ] && kill "$grabber" 2>/dev/null || true
	[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
	rm -rf "$work"
}
trap cleanup EXIT
fail() {
	echo "$*" >&2
	exit 1
}

folder="$work/zelk"
mkdir -p "$folder"
cp -r "$built"/. "$folder/"
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb

# The screen's pixels where the splash, centred on the 1024 by 768 screen, shows a few of its picture's.
splash_pixels() {
	python3 - "$folder/graphics/general/intro.bmp" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<I", data, 10)
width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
assert bits == 24 and height > 0, "a bottom-up 24-bit picture"
row = (width * 3 + 3) // 4 * 4
left, top = 1024 // 2 - width // 2, 768 // 2 - height // 2
for x, y in ((5, 5), (width // 2, 30), (width // 2, height * 2 // 3), (width - 6, height - 6)):
    at = offset + (height - 1 - y) * row + x * 3
    blue, green, red = data[at:at + 3]
    print(f"{left + x},{top + y},{red:02x}{green:02x}{blue:02x}")
EOF
}
# The drum roll's length in milliseconds, from its header.
drum_roll_ms=$(python3 -c 'import sys, wave
with wave.open(sys.argv[1]) as w: print(w.getnframes() * 1000 // w.getframerate())' "$folder/sounds/drum_roll.wav")
((drum_roll_ms >= 1000)) || fail "the drum roll lasts $drum_roll_ms ms"

# The times are taken as the watcher reads each event, so a map read late shortens what is measured:
# this much is allowed for it.
slack_ms=200

# The longest the splash may stay with a forged drum roll: a synchronous sound holds the screen five
# seconds at most, whatever its header claims, and this allows for a busy machine besides. It is
# timed from the splash's map, so the start-up of a sanitizer build does not count.
forged_most_ms=8000

# run <name> <least time mapped, ms>: one start of the game up to its start window. A name beginning
# with "forged_" puts the player's own drum roll in place first: "forged_byte_rate" a copy of the
# shipped one whose header gives a byte rate of 1, "forged_pipe" a pipe; the splash must then be gone
# within forged_most_ms and the start window up after it, and the splash's picture is not looked for.
run() {
	local name=$1 least=$2
	local home="$work/$name" log="$work/$name.events" displayfile="$work/$name.display"
	export HOME="$home/home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
	mkdir -p "$HOME" "$XDG_CONFIG_HOME/zelk" "$XDG_DATA_HOME"
	[ "$name" = sound_off ] && printf '// sound\r\n0\r\n1\r\n0\r\n0\r\n' >"$XDG_CONFIG_HOME/zelk/options.kvx"
	local forged=$XDG_DATA_HOME/zelk/sounds/drum_roll.wav
	case $name in
	forged_byte_rate)
		mkdir -p "$(dirname "$forged")"
		python3 - "$folder/sounds/drum_roll.wav" "$forged" <<'EOF'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
assert data[12:16] == b"fmt ", "the format chunk comes first"
struct.pack_into("<I", data, 28, 1)
open(sys.argv[2], "wb").write(data)
EOF
		;;
	forged_pipe)
		mkdir -p "$(dirname "$forged")"
		mkfifo "$forged"
		;;
	esac
	start_virtual_screen "$displayfile" || fail "Xvfb did not start"

	# Every window mapped and unmapped on the screen, with the time it was seen, in microseconds. A
	# property set on the screen's root once the watcher listens tells that it does. On a loaded machine
	# the watcher may take many seconds to start, or lose its connection while it starts: it is given
	# half a minute, and started again if it went away, before the run is given up.
	local xev_errors="$work/$name.xev"
	start_watcher() {
		(stdbuf -oL xev -root -event substructure -event property 2>>"$xev_errors" | while IFS= read -r line; do
			echo "${EPOCHREALTIME/./} $line"
		done) >>"$log" &
		watcher=$!
	}
	start_watcher
	local restarts=0
	for _ in $(seq 300); do
		xprop -root -f ZELK_WATCHED 8s -set ZELK_WATCHED yes
		grep -q PropertyNotify "$log" && break
		if ! kill -0 "$watcher" 2>/dev/null && ((restarts < 3)); then
			restarts=$((restarts + 1))
			start_watcher
		fi
		sleep 0.1
	done
	grep -q PropertyNotify "$log" ||
		fail "$name: the watcher of the screen did not start ($restarts restarts): $(cat "$xev_errors" 2>/dev/null)"

	# The splash's picture, painted, not only its window: looked for from before the game starts (the
	# looking takes a while to start itself), while the game goes on.
	if [[ $name != forged_* ]]; then
		# shellcheck disable=SC2046
		"$grab" "$pictures/intro_$name.png" 30 1024x768 $(splash_pixels) &
		grabber=$!
	fi
	local started=${EPOCHREALTIME/./}
	"$folder/zelk" &
	zelk=$!
	# Until the start window (800 by 600) is mapped, or for a minute.
	for _ in $(seq 600); do
		grep -q "width 800, height 600" "$log" && break
		sleep 0.1
	done
	local painted=0
	if [ -n "$grabber" ]; then
		kill "$grabber" 2>/dev/null || true
		wait "$grabber" || painted=$?
		grabber=""
	fi
	local up
	up=$(awk -v started="$started" '/width 800, height 600/ { print int(($1 - started) / 1000); exit }' "$log")
	kill "$zelk" 2>/dev/null || true
	wait "$zelk" 2>/dev/null || true
	zelk=""
	kill "$watcher" 2>/dev/null || true
	wait "$watcher" 2>/dev/null || true
	watcher=""
	kill "$xvfb" 2>/dev/null || true
	wait "$xvfb" 2>/dev/null || true
	xvfb=""

	# xev writes an event's name on one line and its window on the next.
	local mapped
	mapped=$(awk '
		/width 150, height 225/ && !splash { for (i = 1; i <= NF; ++i) if ($i == "window") { splash = $(i + 1); sub(/,$/, "", splash) } }
		/MapNotify|UnmapNotify/ { event = $2; at = $1; next }
		event && splash && index($0, "window " splash ",") {
			if (event == "MapNotify" && !mapped) mapped = at
			if (event == "UnmapNotify" && mapped && !unmapped) unmapped = at
		}
		{ event = "" }
		END { if (mapped && unmapped) print int((unmapped - mapped) / 1000); else print "none" }' "$log")
	[ "$mapped" != none ] || fail "$name: the splash was not seen mapped and unmapped: $(grep -c . "$log") events"
	if [[ $name == forged_* ]]; then
		[ -n "$up" ] || fail "$name: the start window was not up within a minute"
		echo "$name: the splash stayed mapped for $mapped ms (at most $forged_most_ms ms allowed), the start window was up $up ms after the game started"
		((mapped <= forged_most_ms)) || fail "$name: the splash stayed mapped for $mapped ms"
		return
	fi
	echo "$name: the splash stayed mapped for $mapped ms (at least $least ms expected)"
	((mapped >= least - slack_ms)) || fail "$name: the splash stayed mapped for $mapped ms, not $least"
	((painted == 0)) || fail "$name: the splash never showed its picture"
}

run sound_on "$drum_roll_ms"
run sound_off 2000
run forged_byte_rate 0
run forged_pipe 0
