# Sourced by the scripts that show the real programs on a virtual X screen.
# start_virtual_screen <file for the display's number>: starts Xvfb with a 1024 by 768 screen on a
# display number it picks itself, so that runs side by side never share one, leaves its process in
# $xvfb for the caller's cleanup and exports DISPLAY. Returns 1, with DISPLAY untouched, when the
# screen is not up within 30 seconds or Xvfb ended first: a loaded machine may take many seconds.
start_virtual_screen() {
	local displayfile=$1 _
	: >"$displayfile"
	Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$displayfile" 2>/dev/null &
	xvfb=$!
	for _ in $(seq 300); do
		[ -s "$displayfile" ] && break
		kill -0 "$xvfb" 2>/dev/null || break
		sleep 0.1
	done
	# The number is written with its newline at once, when the screen takes connections.
	[ -s "$displayfile" ] || return 1
	export DISPLAY=":$(head -n1 "$displayfile")"
}
