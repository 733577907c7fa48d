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

export QT_QPA_PLATFORM=offscreen
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" \
	XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
status=0
timeout 300 "$folder/stellic" || status=$?
if [ "$status" -ne 0 ]; then
	echo "the editor ended with status $status" >&2
	exit 1
fi
echo "the editor ended with status 0"
