#!/usr/bin/env bash
# Plays a whole short campaign of two human parties, then a day of the two-party scenario, in the
# real game program, with its players built in: a private copy of the program folder gets the
# program and a short scenario made from the test scenario (its election three days after the
# start), listed first so the scenario window offers it. The program must end by itself, with
# status 0.
# Usage: whole_game.sh <program folder> <program with the player> <test scenario folder>
#        <folder of the test scenario's generated pictures, laid out as a program folder>
set -euo pipefail
program_folder=$1
player_program=$2
scenario=$3
pictures=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/zelk"
mkdir -p "$folder"
# The program folder as it is built, with the program that has the player in place of the game.
cp -r "$program_folder"/. "$folder/"
cp "$player_program" "$folder/zelk"

brief="$folder/scenarios/brief"
mkdir -p "$brief"
cp -r "$scenario"/. "$brief/"
name=$(basename "$scenario")
cp -r "$pictures/scenarios/$name"/. "$brief/"
# The election on the fourth day of the campaign: the line after the election-day comment.
awk 'day == 1 && /^[0-9]+$/ { n++; if (n == 3) { print "4"; day = 0; next } }
     /election day/ { day = 1; n = 0 }
     { print }' "$scenario/scenario.kvx" >"$brief/scenario.kvx"
# The first party sets itself a goal any result reaches, so that the rating, the winner window and
# the high scores always follow the count.
awk 'goal == 1 { print "0"; goal = 0; next }
     /^@majority_government$/ || /^@percentage$/ { goal = 1 }
     { print }' "$scenario/parties/lantern.txt" >"$brief/parties/lantern.txt"
printf 'brief/\r\n' | cat - "$folder/scenarios/scenarios.txt" >"$work/list" && mv "$work/list" "$folder/scenarios/scenarios.txt"
# Its backgrounds, in the folder its header names.
if [ -d "$pictures/graphics/scenario-specific" ]; then
	cp -r "$pictures/graphics/scenario-specific"/. "$folder/graphics/scenario-specific/"
fi

export QT_QPA_PLATFORM=offscreen
# Whatever the game writes for its player (options, saved games, high scores) stays in this run.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" \
	XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
status=0
timeout 900 "$folder/zelk" || status=$?
if [ "$status" -ne 0 ]; then
	echo "the game ended with status $status" >&2
	exit 1
fi
echo "the game ended with status 0"
