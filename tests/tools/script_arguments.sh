#!/usr/bin/env bash
# The scripts under tools/ answer --help and -h with their usage and status 0, and refuse an argument
# they cannot use with a reason, their usage and status 2, before they install or build anything:
# cmake, ninja, apt-get, sudo and the emulators are stand-ins here that note being called and fail.
#
#   script_arguments.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
for program in cmake ninja apt-get sudo dpkg-query qemu-x86_64 qemu-aarch64 clang clang++; do
	printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$program" "$work" >"$work/bin/$program"
	chmod +x "$work/bin/$program"
done
export PATH="$work/bin:$PATH"

failures=0
fail() {
	echo "FAILED: $*"
	failures=$((failures + 1))
}

# Runs tools/SCRIPT with the arguments; expects STATUS, the usage on the expected stream, and no
# build or install begun.
expect() {
	local status=$1 script=$2
	shift 2
	local got=0
	timeout 60 "$source_dir/tools/$script" "$@" >"$work/out" 2>"$work/err" || got=$?
	local said="tools/$script $*"
	if ((got == 124)); then
		fail "$said did not stop within 60 s"
		return
	fi
	((got == status)) || fail "$said ended with status $got, not $status"
	local usage="$work/out"
	if ((status)); then
		usage="$work/err"
		grep -q "^$script: " "$work/err" || fail "$said gave no reason on stderr"
		[ ! -s "$work/out" ] || fail "$said wrote to stdout"
	fi
	grep -qF "  tools/$script" "$usage" || fail "$said did not show its usage"
	if [ -e "$work/called" ]; then
		fail "$said began to build or install: $(cat "$work/called")"
		rm -f "$work/called"
	fi
}

for script in soak.sh fuzz.sh narrow_processor_tests.sh aarch64_tests.sh; do
	expect 0 "$script" --help
	expect 0 "$script" -h
	expect 2 "$script" --bogus
done
expect 0 soak.sh 10 --help
expect 2 soak.sh help
expect 2 soak.sh 0
expect 2 soak.sh 10 -1
expect 2 soak.sh 10 1 extra
ZELK_SOAK_JOBS=none expect 2 soak.sh 10
expect 2 fuzz.sh 0
expect 2 fuzz.sh 60 scenario nosuchtarget
ZELK_FUZZ_JOBS=0 expect 2 fuzz.sh 60
expect 2 narrow_processor_tests.sh Haswell Skylake
expect 2 narrow_processor_tests.sh 'Haswell;ls'
expect 2 aarch64_tests.sh 10
expect 2 aarch64_tests.sh --campaigns-only 10
expect 0 aarch64_tests.sh --campaigns-only --help

if ((failures)); then
	echo "$failures failure(s)"
	exit 1
fi
echo "every script showed its usage and refused what it cannot use before building"
