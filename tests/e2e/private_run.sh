# Sourced by the scripts that play the real programs with their player built in.
# run_privately <scratch folder> <seconds> <what it is, for the message> <program>: runs the program
# offscreen with a home and XDG folders of its own inside the scratch folder, so that whatever it
# writes for its player stays in this run, and fails unless it ends by itself with status 0.
run_privately() {
	local work=$1 seconds=$2 what=$3 program=$4
	export QT_QPA_PLATFORM=offscreen
	export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
		XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache"
	mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
	local status=0
	timeout "$seconds" "$program" || status=$?
	if [ "$status" -ne 0 ]; then
		echo "$what ended with status $status" >&2
		exit 1
	fi
	echo "$what ended with status 0"
}
