#!/usr/bin/env bash
# Sweeps the saves of shipped scenarios as a hostile file would set their lines: makes each one's
# day-5 save (seed 1, with a crusader build, research, daily private polling and a recruitment
# running) and runs save_sweep over every numeric line of it, each case refused at its line or played
# three days soundly, charged the CP of what runs, with no sanitizer report, its own save loading.
# With ZELK_SWEEP_KIND=scenario, sweeps the scenarios' own files instead: every numeric line of each
# file (a file of more than 300, an even sample of 64), each case a new game of a changed copy that
# must be refused with a report naming the line or play eight days, save, load and play two more.
#
#   tools/sweep.sh [SCENARIO...]
#
# SCENARIO is a folder under data/scenarios (default: orvandel and calvennia). Builds save_sweep,
# RelWithDebInfo with AddressSanitizer and UndefinedBehaviorSanitizer, into build/sweep, and runs
# ZELK_SWEEP_JOBS cases at once (default 2). A whole save run is long (some 30,000 cases for orvandel
# and 55,000 for calvennia, about half a second each), so ZELK_SWEEP_PART=K/N runs only the Kth of N
# even parts, each spread over the whole save (or over every file); the N parts together are the
# whole run. Each scenario's report goes to build/sweep/<scenario>-<K>of<N>.txt (for the scenario
# sweep, build/sweep/<scenario>-files-<K>of<N>.txt): one line per fault and per case refused at
# another line, then the counts, which are printed here too. Ends with status 1 when any case is a
# fault; its line in the report gives the line and value, for save_sweep case (or scenario-case) to
# run again.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/script_arguments.sh

# Every argument is read before anything is installed or built.
arguments_help "$@"
scenarios=("$@")
((${#scenarios[@]})) || scenarios=(orvandel calvennia)
for scenario in "${scenarios[@]}"; do
	[[ $scenario =~ ^[A-Za-z0-9_-]+$ && -d data/scenarios/$scenario ]] ||
		refuse "no scenario '$scenario' under data/scenarios"
done
jobs=$(whole_number ZELK_SWEEP_JOBS "${ZELK_SWEEP_JOBS:-2}" 1)
part=${ZELK_SWEEP_PART:-1/1}
[[ $part =~ ^([0-9]{1,9})/([0-9]{1,9})$ ]] && ((10#${BASH_REMATCH[1]} >= 1 && 10#${BASH_REMATCH[1]} <= 10#${BASH_REMATCH[2]})) ||
	refuse "ZELK_SWEEP_PART must be K/N, whole numbers with 1 <= K <= N, not '$part'"
part=$((10#${BASH_REMATCH[1]}))/$((10#${BASH_REMATCH[2]}))
kind=${ZELK_SWEEP_KIND:-save}
[[ $kind == save || $kind == scenario ]] || refuse "ZELK_SWEEP_KIND must be save or scenario, not '$kind'"

source tools/packages.sh
install_missing_packages
build=build/sweep
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Optimised, since a case in a Debug build with the sanitizers takes five times as long.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_SANITIZE=ON -DZELK_BENCH=OFF >/dev/null
cmake --build "$build" --target save_sweep

mkdir -p "$build/saves"
status=0
for scenario in "${scenarios[@]}"; do
	if [[ $kind == scenario ]]; then
		report="$build/$scenario-files-${part/\//of}.txt"
		"$build/save_sweep" scenario "data/scenarios/$scenario" --seed 1 --jobs "$jobs" --part "$part" \
			>"$report" || status=1
		echo "$scenario files: $(tail -n 1 "$report") (report: $report)"
		continue
	fi
	save="$build/saves/$scenario.sav"
	report="$build/$scenario-${part/\//of}.txt"
	"$build/save_sweep" make "data/scenarios/$scenario" --seed 1 "$save" >/dev/null
	"$build/save_sweep" sweep "data/scenarios/$scenario" "$save" --seed 1 --jobs "$jobs" --part "$part" \
		>"$report" || status=1
	echo "$scenario: $(tail -n 1 "$report") (report: $report)"
done
exit $status
