#!/usr/bin/env bash
# What ./run and ./test install, and what ./run's build asks of the machine. On a machine where
# nothing is installed yet (dpkg-query, apt-get and cmake are stand-ins here that note being called):
# ./run installs what building and running the programs needs and none of the test tools, and
# configures a build without tests and benchmarks; ./test installs the test tools besides. While
# another program holds the package manager's lock, the scripts wait for it and then say so plainly.
# Last, ./run's own configure, run for real with GoogleTest, Google Benchmark and Python hidden,
# succeeds and defines the programs.
#
#   packages_test.sh SOURCE_DIR WORK_DIR CMAKE
set -euo pipefail
source_dir=$1
work=$2
real_cmake=$3
rm -rf "$work"
mkdir -p "$work/bin"
called="$work/called"

# Written here from what each is for, not from the scripts' lists.
test_tools=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils desktop-file-utils appstream)
program_needs=(cmake ninja-build qt6-base-dev qt6-multimedia-dev libjpeg-dev libchm-dev fp-utils fonts-liberation)

# stand_in NAME STATUS [SCRIPT]: a program on the PATH that notes its arguments, runs SCRIPT, and ends
# with STATUS.
stand_in() {
	printf '#!/bin/bash\necho "%s $*" >>"%s"\n%s\nexit %s\n' "$1" "$called" "${3:-}" "$2" >"$work/bin/$1"
	chmod +x "$work/bin/$1"
}
stand_in dpkg-query 1
stand_in cmake 1
stand_in sudo 0 'exec "$@"'
export PATH="$work/bin:$PATH" DISPLAY=:99 ZELK_PACKAGE_LOCK_WAIT=1
unset WAYLAND_DISPLAY

failures=0
fail() {
	echo "FAILED: $*"
	failures=$((failures + 1))
}
# The packages of the install command that was called.
installed() {
	grep "^apt-get .* install " "$called" | sed 's/.*--no-install-recommends //' | tr ' ' '\n'
}
# run_script SCRIPT [ARGUMENT...]: runs it from the tree with a fresh record; its status in $status.
run_script() {
	rm -f "$called"
	status=0
	(cd "$source_dir" && timeout 120 "$@") >"$work/out" 2>"$work/err" || status=$?
	touch "$called"
}

stand_in apt-get 0
run_script ./run
for package in "${test_tools[@]}"; do
	! installed | grep -qx -- "$package" || fail "./run installs the test tool $package"
done
for package in "${program_needs[@]}"; do
	installed | grep -qx -- "$package" || fail "./run does not install $package, which the programs need"
done
configure=$(grep -m1 "^cmake -S" "$called" || true)
[[ $configure == *" -DZELK_TESTS=OFF"* ]] || fail "./run configures its build with the tests: $configure"
[[ $configure == *" -DZELK_BENCH=OFF"* ]] || fail "./run configures its build with the benchmarks: $configure"

run_script ./test
for package in "${test_tools[@]}" "${program_needs[@]}"; do
	installed | grep -qx -- "$package" || fail "./test does not install $package"
done

# The package manager held by another program throughout: the script waits, says so and stops
# before it builds.
lock_error='echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2'
stand_in apt-get 100 "$lock_error"
run_script ./run
((status != 0)) || fail "./run went on while the package manager was busy"
grep -q "Another program is using the package manager" "$work/err" || fail "./run did not say the package manager was busy: $(cat "$work/err")"
! grep -q "^cmake" "$called" || fail "./run built although its packages could not be installed"
# Held for a while only: the script waits and goes on.
stand_in apt-get 0 "if [ ! -e '$work/released' ]; then touch '$work/released'; $lock_error; exit 100; fi"
rm -f "$work/released"
run_script ./run
grep -q "waiting for it" "$work/err" || fail "./run did not say it waits for the package manager"
grep -q "^apt-get .* install " "$called" || fail "./run did not install once the package manager was free"
grep -q "^cmake -S" "$called" || fail "./run did not go on to build once the package manager was free"

# ./run's configure as it is, in a scratch folder, on a machine without the test tools.
if [ -n "$configure" ]; then
	read -r -a arguments <<<"${configure#cmake }"
	for i in "${!arguments[@]}"; do
		[ "${arguments[i]}" != -B ] || arguments[i + 1]="$work/run_build"
	done
	if ! (cd "$source_dir" && "$real_cmake" "${arguments[@]}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
		-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON) >"$work/configure" 2>&1; then
		fail "./run's configure needs a test tool: $(tail -n 5 "$work/configure")"
	else
		targets=$(ninja -C "$work/run_build" -t targets all)
		for target in zelk stellic; do
			grep -q "^$target:" <<<"$targets" || fail "./run's build has no $target"
		done
		! grep -q "^tests_" <<<"$targets" || fail "./run's build has test programs"
	fi
fi

if ((failures)); then
	echo "$failures failure(s)"
	exit 1
fi
echo "./run installs and configures only what the programs need; ./test the test tools too"
