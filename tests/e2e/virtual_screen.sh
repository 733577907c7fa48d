# Sourced by the scripts that show the real programs on a virtual X screen.
# start_virtual_screen <file for the display's number>: starts Xvfb with a 1024 by 768 screen on a
# display number it picks itself, so that runs side by side never share one, leaves its process in
# $xvfb for the caller's cleanup and exports DISPLAY. Returns 1, with DISPLAY untouched, when three
# screens in turn took no connection: each is given 30 seconds, as a loaded machine may take many.
#
# Xvfb tells its number once the screen is up, yet a program may still find no screen there: an
# Xvfb picks its number by trying to open each one's sockets, and one that tries a number in use
# removes that screen's socket file, which is all a program has where it cannot reach the abstract
# one. The tests that start one take turns under a CTest resource lock, and a screen that takes no
# connection is ended and another started.
start_virtual_screen() {
	local displayfile=$1 attempt until display
	for attempt in 1 2 3; do
		until=$((SECONDS + 30))
		: >"$displayfile"
		Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$displayfile" 2>/dev/null &
		xvfb=$!
		while ((SECONDS < until)); do
			[ -s "$displayfile" ] && break
			kill -0 "$xvfb" 2>/dev/null || break
			sleep 0.1
		done
		display=":$(head -n1 "$displayfile")"
		if [ "$display" != : ] && DISPLAY=$display xprop -root >/dev/null 2>&1; then
			export DISPLAY=$display
			return 0
		fi
		kill "$xvfb" 2>/dev/null || true
		wait "$xvfb" 2>/dev/null || true
		xvfb=""
		echo "the virtual screen's attempt $attempt took no connection" >&2
	done
	return 1
}
