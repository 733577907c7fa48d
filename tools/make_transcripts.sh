#!/usr/bin/env bash
# Writes the transcripts of the seeded campaigns listed in tests/fixtures/transcripts/campaigns.txt
# (all, or those named) with a Release build of play_campaign, into that folder. Run it after a
# change that is meant to change how a seeded game plays, and review the transcripts' diff in the
# same commit: every line that moved is a result the change moved.
#
#   tools/make_transcripts.sh [NAME...]
#
# ./test plays the same campaigns with its own build and fails on any difference, so the Release
# build here and ./test's Debug build with sanitizers must play alike. Installs what the build needs
# when it is missing, as ./test does.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/script_arguments.sh

# Every argument is read before anything is installed or built.
arguments_help "$@"
list=tests/fixtures/transcripts/campaigns.txt
mapfile -t listed < <(grep -v -e '^#' -e '^ *$' "$list" | cut -d' ' -f1)
for name in "$@"; do
	found=0
	for entry in "${listed[@]}"; do
		[ "$entry" != "$name" ] || found=1
	done
	((found)) || refuse "no campaign '$name' in $list"
done
names=("$@")
((${#names[@]})) || names=("${listed[@]}")

source tools/packages.sh
install_missing_packages
build=build/transcripts
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELK_SANITIZE=OFF -DZELK_BENCH=OFF >/dev/null
cmake --build "$build" --target play_campaign make_max_scenario
for name in "${names[@]}"; do
	echo "== $name"
	cmake -DSOURCE_DIR="$PWD" -DWORK_DIR="$PWD/$build/transcripts" -DPLAY="$PWD/$build/play_campaign" \
		-DMAKE_SCENARIO="$PWD/$build/make_max_scenario" -DNAME="$name" -DMODE=write \
		-P tests/transcripts/Transcript.cmake
done
