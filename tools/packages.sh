# The Debian packages the project needs, sourced by ./run, ./test and the tools: what building and
# running the programs needs, which ./run installs, and what only the tests, the benchmarks and the
# checks need, which ./test installs besides.
ZELK_PROGRAM_PACKAGES=(
	build-essential cmake ninja-build ccache pkg-config
	libjpeg-dev
	qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
	# The help viewer reads the compiled help, which chmcmd (of the Free Pascal utilities) compiles.
	libchm-dev fp-utils
	fonts-liberation
	# Web pages open in the desktop's browser through xdg-open. Sounds need no more than Qt
	# Multimedia's own PulseAudio client; a desktop without a sound server plays nothing.
	xdg-utils
)
ZELK_TEST_PACKAGES=(
	libgtest-dev libgmock-dev libbenchmark-dev
	# The scenario tables' writer, which a test runs again to compare with the shipped tables, and
	# the mutant table's check.
	python3
	# The smoke tests run the game on a virtual X server, click it as a player would and watch its
	# windows come and go.
	xvfb xdotool x11-utils
	# The installed desktop entries and AppStream metainfo are checked by their validators.
	desktop-file-utils appstream
)
ZELK_PACKAGES=("${ZELK_PROGRAM_PACKAGES[@]}" "${ZELK_TEST_PACKAGES[@]}")

# How long to wait for another program (an update, a software centre) that holds the package
# manager's lock before giving up, in seconds.
ZELK_PACKAGE_LOCK_WAIT=${ZELK_PACKAGE_LOCK_WAIT:-300}

# install_missing_packages [PACKAGE...]: installs those of the packages (by default ZELK_PACKAGES)
# that are not installed yet.
install_missing_packages() {
	local wanted=("$@") missing=() package
	((${#wanted[@]})) || wanted=("${ZELK_PACKAGES[@]}")
	for package in "${wanted[@]}"; do
		dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
	done
	((${#missing[@]})) || return 0
	echo "Installing: ${missing[*]}"
	apt_get_waiting update -qq
	DEBIAN_FRONTEND=noninteractive apt_get_waiting install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Runs apt-get (through sudo unless root) with the arguments. While another program holds the
# package manager's lock it waits, up to ZELK_PACKAGE_LOCK_WAIT seconds, and then says so and fails.
apt_get_waiting() {
	local sudo=() errors status start=$SECONDS said=""
	[ "$(id -u)" -eq 0 ] || sudo=(sudo)
	errors=$(mktemp)
	while :; do
		status=0
		"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=10 "$@" 2>"$errors" || status=$?
		if ((status == 0)) || ! grep -qiE "could not get lock|unable to acquire the dpkg frontend lock|unable to lock" "$errors"; then
			cat "$errors" >&2
			rm -f "$errors"
			return "$status"
		fi
		if [ -n "$said" ] && ((SECONDS - start >= ZELK_PACKAGE_LOCK_WAIT)); then
			cat "$errors" >&2
			rm -f "$errors"
			echo "Another program is using the package manager (apt or dpkg), and it still was after" \
				"$((SECONDS - start)) seconds of waiting: let it finish, then try again." >&2
			return "$status"
		fi
		[ -n "$said" ] || echo "Another program is using the package manager (apt or dpkg): waiting for it..." >&2
		said=yes
		sleep 5
	done
}
