#!/usr/bin/env bash
# Every command the README names (./test, ./run, the scripts under tools/, tools/mutate.py and
# play_campaign) answers --help and -h with its usage and status 0, and refuses an argument it cannot
# use with a reason, its usage and status 2, before it installs or builds anything: cmake, ninja,
# apt-get, sudo and the emulators are stand-ins here that note being called and fail.
#
#   script_arguments.sh SOURCE_DIR WORK_DIR PLAY_CAMPAIGN SAVE_SWEEP
set -euo pipefail
source_dir=$1
work=$2
play_campaign=$3
save_sweep=$4
rm -rf "$work"
mkdir -p "$work/bin"
for program in cmake ninja apt-get sudo dpkg-query qemu-x86_64 qemu-aarch64 clang clang++; do
	printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$program" "$work" >"$work/bin/$program"
	chmod +x "$work/bin/$program"
done
export PATH="$work/bin:$PATH"
# ./run would stop for want of a display only after reading its arguments; here it never gets so far.
unset DISPLAY WAYLAND_DISPLAY

failures=0
fail() {
	echo "FAILED: $*"
	failures=$((failures + 1))
}

# What a command's usage starts with: a script's usage line, as its opening comment shows it, or the
# first words of a program's own.
usage_mark() {
	case $(basename "$1") in
	test | run) echo "  ./$(basename "$1")" ;;
	*.sh) echo "  tools/$(basename "$1")" ;;
	mutate.py) echo "usage: mutate.py" ;;
	play_campaign) echo "Usage: play_campaign" ;;
	save_sweep) echo "Usage: save_sweep" ;;
	*) echo "no usage known for $1" ;;
	esac
}

# Runs COMMAND (a path from the source tree, or from the folder FROM when that is set) with the
# arguments; expects STATUS, the usage on the expected stream, and no build or install begun.
expect() {
	local status=$1 command=$2
	shift 2
	local got=0
	(cd "${from:-$source_dir}" && timeout 60 "$command" "$@") >"$work/out" 2>"$work/err" || got=$?
	local said="$command $*${from:+ (from $from)}"
	if ((got == 124)); then
		fail "$said did not stop within 60 s"
		return
	fi
	((got == status)) || fail "$said ended with status $got, not $status"
	local usage="$work/out"
	if ((status)); then
		usage="$work/err"
		grep -q "^$(basename "$command"): " "$work/err" || fail "$said gave no reason on stderr"
		[ ! -s "$work/out" ] || fail "$said wrote to stdout"
	fi
	grep -qF "$(usage_mark "$command")" "$usage" || fail "$said did not show its usage"
	if [ -e "$work/called" ]; then
		fail "$said began to build or install: $(head -n 1 "$work/called")"
		rm -f "$work/called"
	fi
}

# Every script under tools/ that is a command (the others are only sourced), and the rest.
commands=(./test ./run tools/mutate.py "$play_campaign" "$save_sweep")
for script in "$source_dir"/tools/*.sh; do
	[ ! -x "$script" ] || commands+=("tools/$(basename "$script")")
done
for command in "${commands[@]}"; do
	expect 0 "$command" --help
	expect 0 "$command" -h
	expect 2 "$command" --bogus
done
# A script started from another folder still finds its usage.
from=$source_dir/tools expect 0 ./soak.sh --help
from=/ expect 0 "$source_dir/tools/fuzz.sh" -h

expect 2 ./test extra
expect 2 ./run nosuchprogram
expect 2 ./run zelk stellic
expect 2 tools/make_transcripts.sh nosuchcampaign
expect 2 tools/make_transcripts.sh calvennia_1 'calvennia_1 orvandel_2'
expect 0 tools/soak.sh 10 --help
expect 2 tools/soak.sh help
expect 2 tools/soak.sh 0
expect 2 tools/soak.sh 10 -1
expect 2 tools/soak.sh 10 1 extra
ZELK_SOAK_JOBS=none expect 2 tools/soak.sh 10
expect 2 tools/fuzz.sh 0
expect 2 tools/fuzz.sh 60 scenario nosuchtarget
ZELK_FUZZ_JOBS=0 expect 2 tools/fuzz.sh 60
expect 2 tools/narrow_processor_tests.sh Haswell Skylake
expect 2 tools/narrow_processor_tests.sh 'Haswell;ls'
expect 2 tools/aarch64_tests.sh 10
expect 2 tools/aarch64_tests.sh --campaigns-only 10
expect 0 tools/aarch64_tests.sh --campaigns-only --help
expect 2 tools/sweep.sh nosuchscenario
expect 2 tools/sweep.sh orvandel ../orvandel
ZELK_SWEEP_JOBS=0 expect 2 tools/sweep.sh
ZELK_SWEEP_PART=3/2 expect 2 tools/sweep.sh orvandel
ZELK_SWEEP_PART=0/2 expect 2 tools/sweep.sh
ZELK_SWEEP_PART=2 expect 2 tools/sweep.sh
ZELK_SWEEP_KIND=scenarios expect 2 tools/sweep.sh orvandel
expect 2 "$save_sweep" make data/scenarios/orvandel "$work/made.sav"
expect 2 "$save_sweep" make data/scenarios/orvandel --seed 1 --day 0 "$work/made.sav"
[ ! -e "$work/made.sav" ] || fail "save_sweep make wrote a save it was refused"
expect 2 "$save_sweep" sweep data/scenarios/nosuchscenario "$work/none.sav"
expect 2 "$save_sweep" sweep data/scenarios/orvandel "$work/none.sav"
expect 2 "$save_sweep" sweep data/scenarios/orvandel README.md --jobs 0
expect 2 "$save_sweep" sweep data/scenarios/orvandel README.md --rows 1
expect 2 "$save_sweep" case data/scenarios/orvandel README.md 0 1
expect 2 "$save_sweep" case data/scenarios/orvandel README.md 1 2147483648
expect 2 "$save_sweep" scenario data/scenarios/nosuchscenario
expect 2 "$save_sweep" scenario data/scenarios/orvandel --days 0
expect 2 "$save_sweep" scenario-case data/scenarios/orvandel nosuchfile.kvx 1 1
expect 2 "$save_sweep" scenario-case data/scenarios/orvandel ../orvandel/scenario.kvx 1 1
expect 2 "$save_sweep" scenario-case data/scenarios/orvandel scenario.kvx 1 2147483648

if ((failures)); then
	echo "$failures failure(s)"
	exit 1
fi
echo "every command showed its usage and refused what it cannot use before building"
