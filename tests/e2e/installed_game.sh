#!/usr/bin/env bash
# Installs the build as Linux programs are installed, moves the installed tree elsewhere, makes it
# read-only and plays the installed game in it with a player built in (the game program with the
# player replaces bin/zelk, and a short scenario is added, before the tree is made read-only): an
# option changed, the game saved and loaded, the campaign played to the high-score table. The
# player's folders are in a temporary place; the player runs as an unprivileged user when this
# runs as root, so that the read-only tree is read-only for it too. Then the player's files must be
# in the player's folders, nothing else in the player's home, and nothing under the installed tree
# may have changed.
# Usage: installed_game.sh <build folder> <program with the player> <test scenario folder>
#        <folder of the test scenario's generated pictures, laid out as a program folder>
set -euo pipefail
build=$1
player_program=$2
scenario=$3
pictures=$4

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
cmake --install "$build" --prefix "$work/installed" >/dev/null
# The installed tree can move: the programs find their content from their own place.
prefix="$work/moved"
mv "$work/installed" "$prefix"
content="$prefix/share/zelk"
for file in bin/zelk bin/stellic bin/zelk-help share/zelk/graphics/general/background.bmp share/zelk/help/kvx.chm \
	share/zelk/options/options.kvx share/zelk/scenarios/scenarios.txt share/applications/org.votarion.zelk.desktop \
	share/applications/org.votarion.stellic.desktop share/metainfo/org.votarion.zelk.metainfo.xml \
	share/icons/hicolor/48x48/apps/org.votarion.zelk.png share/icons/hicolor/256x256/apps/org.votarion.zelk.png; do
	[ -e "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
cp "$player_program" "$prefix/bin/zelk"

# A short campaign: the test scenario with its election on the fourth day, listed first.
source "$(dirname "$0")/brief_scenario.sh"
add_brief_scenario "$content" "$scenario" "$pictures" "$work"

snapshot() { (cd "$prefix" && find . -printf '%y %m %s %T@ %p\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
snapshot >"$work/before"
chmod -R a-w "$prefix"
chmod a+rx "$prefix"

home="$work/home"
# A desktop session has a runtime folder; without one the sound library would leave a link to its
# own in the home's config folder.
runtime="$work/runtime"
mkdir -p "$home" "$work/elsewhere" "$runtime"
chmod 700 "$runtime"
run_as=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
	chown nobody "$home" "$work/elsewhere" "$runtime"
	run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
	# A temporary folder the unprivileged user cannot reach leaves the run to root and the listing.
	"${run_as[@]}" test -x "$prefix/bin/zelk" -a -w "$home" || run_as=()
fi
export QT_QPA_PLATFORM=offscreen HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
	XDG_RUNTIME_DIR="$runtime"
status=0
(cd "$work/elsewhere" && timeout 900 "${run_as[@]}" "$prefix/bin/zelk") || status=$?
if [ "$status" -ne 0 ]; then
	echo "the installed game ended with status $status" >&2
	exit 1
fi

chmod -R u+w "$prefix"
if ! diff <(snapshot) "$work/before" >&2; then
	echo "the installed tree changed while the game ran" >&2
	exit 1
fi
# The options as shipped, the sound turned off.
printf '// sound\r\n0\r\n1\r\n0\r\n0\r\n' | cmp - "$home/config/zelk/options.kvx" || {
	echo "the changed option is not in the player's config folder" >&2
	exit 1
}
for file in savegames/installed.sav highscore.kvx scenarios/quotation_number.kvx; do
	[ -s "$home/data/zelk/$file" ] || { echo "missing from the player's data folder: $file" >&2; exit 1; }
done
# The first write copies only what it writes: no scenario's files came along.
extra=$(cd "$home/data/zelk" && find . -type f ! -path ./savegames/installed.sav ! -path ./highscore.kvx \
	! -path ./scenarios/quotation_number.kvx)
if [ -n "$extra" ]; then
	echo "files in the player's data folder that the game had no need to write: $extra" >&2
	exit 1
fi
# Nor did anything, the libraries the game uses included, write beside the two folders.
outside=$(cd "$home" && find . -mindepth 1 \( -path ./config/zelk -o -path ./data/zelk \) -prune -o ! -type d -print)
if [ -n "$outside" ]; then
	echo "files in the player's home outside its two zelk folders: $outside" >&2
	exit 1
fi
echo "the installed game played from a read-only tree and wrote only into the player's folders"
