#!/usr/bin/env bash
# Runs the model's test programs on an emulated processor without AVX-512 (Haswell: AVX2 and fused
# multiply-add), as a player's or a build machine's processor of that kind runs them: the wide loops
# must never be reached there, and the narrow ones must pass every test. For use by hand; ./test
# never runs it.
#
#   tools/narrow_processor_tests.sh [CPU]
#
# Installs qemu-x86_64 (Debian's qemu-user) when it is missing. Builds the model's test programs
# without sanitizers (which do not run under the emulator), Release into build/narrow_processor, and
# runs each under `qemu-x86_64 -cpu CPU` (default Haswell; `qemu-x86_64 -cpu help` lists the names).
# The emulator is slow: the run takes a while.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/script_arguments.sh

# Every argument is read before anything is installed or built.
arguments_help "$@"
(($# <= 1)) || refuse "too many arguments"
cpu=${1:-Haswell}
[[ $cpu =~ ^[A-Za-z0-9][A-Za-z0-9_.+-]*$ ]] || refuse "'$cpu' is not a processor name"

source tools/packages.sh
ZELK_PACKAGES+=(qemu-user)
install_missing_packages
# The emulator knows its processors: a name it does not know is refused before the build.
if ! qemu-x86_64 -cpu help | awk '$1 == "x86" {print $2}' | grep -qxF "$cpu"; then
	refuse "qemu-x86_64 knows no processor '$cpu' (qemu-x86_64 -cpu help lists them)"
fi
build=build/narrow_processor
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELK_BENCH=OFF >/dev/null
suites=(tests_foundation tests_campaign tests_engine tests_content)
cmake --build "$build" --target "${suites[@]}"
player_home="$PWD/$build/player_home"
rm -rf "$player_home"
mkdir -p "$player_home"
export HOME="$player_home/home" XDG_CONFIG_HOME="$player_home/config" XDG_DATA_HOME="$player_home/data"
export QT_QPA_PLATFORM=offscreen
cd "$build"
failed=()
for suite in "${suites[@]}"; do
	echo "== $suite under qemu-x86_64 -cpu $cpu"
	qemu-x86_64 -cpu "$cpu" "./$suite" --gtest_brief=1 || failed+=("$suite")
done
if [ ${#failed[@]} -gt 0 ]; then
	echo "failed: ${failed[*]}" >&2
	exit 1
fi
echo "every model test passed on $cpu"
