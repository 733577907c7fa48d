#!/usr/bin/env bash
# Asks the real candidate editor for a new candidate in a fresh session, with its user built in: a
# private copy of the program folder gets the editor with the user in its place. The program must
# end by itself, with status 0.
# Usage: editor_new_candidate.sh <program folder> <editor with the user>
set -euo pipefail
program_folder=$1
user_program=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/zelk"
mkdir -p "$folder"
cp -r "$program_folder"/. "$folder/"
cp "$user_program" "$folder/stellic"

source "$(dirname "$0")/private_run.sh"
run_privately "$work" 300 "the editor" "$folder/stellic"
