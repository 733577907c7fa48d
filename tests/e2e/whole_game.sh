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

source "$(dirname "$0")/brief_scenario.sh"
add_brief_scenario "$folder" "$scenario" "$pictures" "$work"
# The weekly poll on the campaign's first weekday, so that the first day's news holds the poll's
# headline: a story about a party and a topic, which the players may spin on the second day. Weekdays
# count from 1 for Sunday.
brief="$folder/scenarios/brief/scenario.kvx"
start=$(awk '/campaign start/ { n = 1; next } n >= 1 && n <= 3 { sub(/\r$/, ""); d[n++] = $0 }
             END { printf "%s-%s-%s", d[1], d[2], d[3] }' "$brief")
weekday=$(($(date -u -d "$start" +%w) + 1))
awk -v weekday="$weekday" 'poll == 1 { print weekday; poll = 0; next }
     /^@day_of_week_poll_results/ { poll = 1 }
     { print }' "$brief" >"$work/brief.kvx" && mv "$work/brief.kvx" "$brief"

source "$(dirname "$0")/private_run.sh"
run_privately "$work" 900 "the game" "$folder/zelk"
