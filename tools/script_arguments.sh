# Reading the arguments of the scripts (./test, ./run and those under tools/), before they install or
# build anything; sourced by each. A script's usage is its opening comment, from its second line to
# `set -euo pipefail`.

# The running script. Each script changes to the tree's root just before it sources this file, so a
# relative path it was started by names it from the folder it was started in.
script_file=$0
[[ $script_file == /* ]] || script_file="$OLDPWD/$script_file"

# The opening comment of the running script, without its comment marks.
usage() {
	sed -n '2,/^set -euo pipefail/{/^#/s/^# \{0,1\}//p}' "$script_file"
}

# Ends the script with its usage and status 0 when it is asked for help; any other option (a word
# starting with "-") is refused.
arguments_help() {
	local argument
	for argument in "$@"; do
		case $argument in
		-h | --help)
			usage
			exit 0
			;;
		-?*) refuse "no option '$argument'" ;;
		esac
	done
}

# Ends the script with the reason, its usage and status 2.
refuse() {
	echo "$(basename "$0"): $1" >&2
	echo >&2
	usage >&2
	exit 2
}

# Prints VALUE when it is a whole number of at least MINIMUM (and of at most nine digits, which
# keeps bash's arithmetic in range); otherwise refuses it, naming what it stands for.
whole_number() {
	local name=$1 value=$2 minimum=$3
	if [[ ! $value =~ ^[0-9]{1,9}$ ]] || ((10#$value < minimum)); then
		refuse "$name must be a whole number of at least $minimum, not '$value'"
	fi
	echo $((10#$value))
}
