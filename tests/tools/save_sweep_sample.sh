#!/usr/bin/env bash
# Makes the day-5 saves of Orvandel and Calvennia as the whole sweep makes them and sweeps a seeded
# sample of each one's cases, Orvandel's reaching a line of every kind of entity and every table and
# each figure of a running build (the two saves hold the same kinds; Calvennia's are three times as
# long to load): every case must be refused at its line or play soundly, charged the CP of what
# runs, its own save loading, with no sanitizer report (save_sweep is the sanitizer build's under
# ./test).
#
#   save_sweep_sample.sh SOURCE_DIR WORK_DIR SAVE_SWEEP CASES_PER_SAVE SEED
set -euo pipefail
source_dir=$1
work=$2
save_sweep=$3
cases=$4
seed=$5
rm -rf "$work"
mkdir -p "$work"
status=0
for scenario in orvandel calvennia; do
	# Orvandel's sample is the covering one alone, Calvennia's CASES_PER_SAVE cases drawn at random.
	sample=(--sample "$cases")
	[[ $scenario != orvandel ]] || sample=(--sample 0 --cover)
	"$save_sweep" make "$source_dir/data/scenarios/$scenario" --seed 1 "$work/$scenario.sav"
	"$save_sweep" sweep "$source_dir/data/scenarios/$scenario" "$work/$scenario.sav" --seed "$seed" \
		"${sample[@]}" --jobs 2 || status=1
done
rm -rf "$work"
exit $status
