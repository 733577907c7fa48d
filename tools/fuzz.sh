#!/usr/bin/env bash
# Builds the fuzz targets of every reader of outside input with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build/fuzz, seeds each target's corpus from the shipped content and
# runs every target for the given time, at most ZELK_FUZZ_JOBS (default 2) at once, one core each.
#
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# Targets: scenario save_game program_files picture cursor help_file scenario_list (all by default). Corpora grow in
# build/fuzz/corpus/<target>/, logs go to build/fuzz/logs/<target>.log, and an input that finds a fault
# is written to build/fuzz/findings/<target>/; copy it to tests/fixtures/fuzz/<target>/ so that ./test
# runs it ever after. Prints one line per target: its executions and whether it found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/script_arguments.sh

# Every argument is read before anything is installed or built.
arguments_help "$@"
all_targets=(scenario save_game program_files picture cursor help_file scenario_list)
seconds=$(whole_number SECONDS_PER_TARGET "${1:-600}" 1)
shift || true
targets=("$@")
for target in "${targets[@]}"; do
	[[ " ${all_targets[*]} " == *" $target "* ]] || refuse "no fuzz target '$target' (targets: ${all_targets[*]})"
done
((${#targets[@]})) || targets=("${all_targets[@]}")
jobs=$(whole_number ZELK_FUZZ_JOBS "${ZELK_FUZZ_JOBS:-2}" 1)

source tools/packages.sh
ZELK_PACKAGES+=(clang libclang-rt-dev)
install_missing_packages

build=build/fuzz
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELK_SANITIZE=ON -DZELK_FUZZ=ON \
	-DZELK_BENCH=OFF -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" --target zelk_fuzz_targets zelk_fuzz_seed_content

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/logs"

fuzz_one() {
	# Absolute: the scenario and save targets work in a folder of their own, the current folder.
	local target=$1 corpus="$PWD/$build/corpus/$1" findings="$PWD/$build/findings/$1/"
	mkdir -p "$corpus" "$findings"
	if [ -z "$(ls -A "$corpus")" ]; then
		ZELK_FUZZ_SEEDS="$corpus" "$build/fuzz_$target" >/dev/null
	fi
	# A finding ends the target's run: its input is written to the findings folder and the log says why.
	# The inputs are whole files, so mutations may take them to any length from the start.
	"$build/fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -len_control=0 \
		-artifact_prefix="$findings" -print_final_stats=1 >"$build/logs/$target.log" 2>&1 || true
	local runs found slow
	runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$' | tail -1)
	# An input over 10 s is kept as a slow unit for a look, but only a crash, a sanitizer's report, a
	# time-out (a hang) or running out of memory is a fault.
	found=$(find "$findings" -type f ! -name 'slow-unit-*' | wc -l)
	slow=$(find "$findings" -type f -name 'slow-unit-*' | wc -l)
	echo "$target: ${runs:-0} executions in ${seconds} s, $found finding(s), $slow slow input(s)"
}

running=0
for target in "${targets[@]}"; do
	fuzz_one "$target" &
	running=$((running + 1))
	if ((running >= jobs)); then
		wait -n
		running=$((running - 1))
	fi
done
wait
