#!/usr/bin/env bash
# Plays many seeded campaigns without windows to their count, on the shipped scenarios and on
# generated scenarios of random sizes, each saved on a random day and loaded again, and reports every
# crash, hang and difference between the loaded game and the game that saved it.
#
#   tools/soak.sh [CAMPAIGNS] [FIRST_SEED]
#
# Builds play_campaign and make_max_scenario, Release into build/soak, or with ZELK_SOAK_SANITIZE=1
# with AddressSanitizer and UndefinedBehaviorSanitizer into ./test's build/test, and runs
# ZELK_SOAK_JOBS campaigns at once (default 2). Campaign N plays seed FIRST_SEED + N: the first run
# plays the whole campaign and saves on a random day, the second loads that save and plays on with the
# seed the first went on with; from the save on, both must print the same days and the same result.
# A run that lasts past ZELK_SOAK_TIMEOUT seconds (default 900) is a hang. Failures are listed, with
# the commands that show them, in build/soak/failures.txt; the last line counts them.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/script_arguments.sh

# Every argument is read before anything is installed or built.
arguments_help "$@"
(($# <= 2)) || refuse "too many arguments"
campaigns=$(whole_number CAMPAIGNS "${1:-1000}" 1)
first_seed=$(whole_number FIRST_SEED "${2:-1}" 0)
jobs=$(whole_number ZELK_SOAK_JOBS "${ZELK_SOAK_JOBS:-2}" 1)
limit=$(whole_number ZELK_SOAK_TIMEOUT "${ZELK_SOAK_TIMEOUT:-900}" 1)

source tools/packages.sh
install_missing_packages
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ "${ZELK_SOAK_SANITIZE:-0}" = 1 ]; then
	# Configured as ./test configures it, so that the two share one build.
	build=build/test
	cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELK_SANITIZE=ON >/dev/null
else
	build=build/soak
	cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELK_SANITIZE=OFF -DZELK_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target play_campaign make_max_scenario
# A sanitizer's report ends the run with a status of its own.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=86
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86

work=build/soak/campaigns
rm -rf "$work"
mkdir -p "$work/scenarios"
play="$PWD/$build/play_campaign"
make_scenario="$PWD/$build/make_max_scenario"
failures="$PWD/build/soak/failures.txt"
: >"$failures"

# The outcome of one run: "ok", "hang", "crash" (a signal or a sanitizer's report) or "error" (the
# program refused the campaign, which with these options is a fault too).
outcome() {
	if (($1 == 0)); then
		echo ok
	elif (($1 == 124)); then
		echo hang
	elif (($1 == 86 || $1 > 128)); then
		echo crash
	else
		echo error
	fi
}

soak_one() {
	local n=$1 seed=$((first_seed + $1)) dir="$work/$1"
	mkdir -p "$dir"
	RANDOM=$seed
	local scenario
	case $((n % 3)) in
	0) scenario="$PWD/data/scenarios/calvennia" ;;
	1) scenario="$PWD/data/scenarios/orvandel" ;;
	*)
		# A generated scenario of random size: regions, ridings per region, parties.
		scenario="$PWD/$work/scenarios/generated$n"
		"$make_scenario" "$scenario" $((1 + RANDOM % 12)) $((1 + RANDOM % 30)) $((2 + RANDOM % 15)) \
			>"$dir/make.log" 2>&1 || {
			echo "generating failed: $make_scenario $scenario (see $dir/make.log)" >>"$failures"
			return
		}
		;;
	esac
	local options=(--difficulty $((RANDOM % 3)))
	((RANDOM % 2)) && options+=(--fog)
	((RANDOM % 2)) && options+=(--economy)
	((RANDOM % 2)) && options+=(--spies)
	((RANDOM % 2)) && options+=(--dynamism)
	((RANDOM % 2)) && [ -f "$scenario/regional_centers.kvx" ] && options+=(--regionalism)
	((RANDOM % 3)) || options+=(--human 0)
	local day=$((RANDOM % 40)) status=0
	local first=("$play" "$scenario" --seed "$seed" "${options[@]}" --save-at "$day" "$PWD/$dir/game.sav")
	timeout "$limit" "${first[@]}" >"$dir/played.txt" 2>"$dir/played.err" || status=$?
	if [ "$status" != 0 ] && grep -q "not a day left to play" "$dir/played.err"; then
		# The campaign is shorter than the day drawn: it is saved on its first day.
		day=0 first=("$play" "$scenario" --seed "$seed" "${options[@]}" --save-at 0 "$PWD/$dir/game.sav") status=0
		timeout "$limit" "${first[@]}" >"$dir/played.txt" 2>"$dir/played.err" || status=$?
	fi
	if [ "$(outcome $status)" != ok ]; then
		echo "$(outcome $status) (status $status): ${first[*]}" >>"$failures"
		return
	fi
	local second=("$play" "$scenario" --seed $((seed + 1)) --load "$PWD/$dir/game.sav")
	status=0
	timeout "$limit" "${second[@]}" >"$dir/loaded.txt" 2>"$dir/loaded.err" || status=$?
	if [ "$(outcome $status)" != ok ]; then
		echo "$(outcome $status) after loading (status $status): ${second[*]}" >>"$failures"
		return
	fi
	# The loaded run's first line describes the loaded game; its days and result follow.
	local days
	days=$(($(wc -l <"$dir/loaded.txt") - 1))
	if ! cmp -s <(tail -n "$days" "$dir/played.txt") <(tail -n "$days" "$dir/loaded.txt"); then
		echo "difference after loading (saved on day $day): ${first[*]} / ${second[*]}" >>"$failures"
		return
	fi
	rm -rf "$dir"
}

running=0
for ((n = 0; n < campaigns; n++)); do
	soak_one "$n" &
	running=$((running + 1))
	if ((running >= jobs)); then
		wait -n || true
		running=$((running - 1))
	fi
done
wait

crashes=$(grep -c '^crash' "$failures" || true)
hangs=$(grep -c '^hang' "$failures" || true)
differences=$(grep -c '^difference' "$failures" || true)
others=$(($(wc -l <"$failures") - crashes - hangs - differences))
cat "$failures"
echo "$campaigns campaigns: $crashes crashes, $hangs hangs, $differences differences, $others other failures (refusals)"
