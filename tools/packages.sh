# The Debian packages the build, the tests and the programs need; sourced by ./test and ./run.
ZELK_PACKAGES=(
	build-essential cmake ninja-build ccache pkg-config
	libgtest-dev libgmock-dev libbenchmark-dev
	libjpeg-dev
	qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
	libchm-dev fp-utils
	# The scenario tables' writer, which a test runs again to compare with the shipped tables.
	python3
	fonts-liberation
	# Web pages open in the desktop's browser through xdg-open. Sounds need no more than Qt
	# Multimedia's own PulseAudio client; a desktop without a sound server plays nothing.
	xdg-utils
	# The smoke test runs the game on a virtual X server and clicks it as a player would.
	xvfb xdotool
	# The splash test watches windows come and go on it.
	x11-utils
	# The installed desktop entries and AppStream metainfo are checked by their validators.
	desktop-file-utils appstream
)

install_missing_packages() {
	local missing=()
	for package in "${ZELK_PACKAGES[@]}"; do
		dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
	done
	if ((${#missing[@]})); then
		local sudo=""
		[ "$(id -u)" -eq 0 ] || sudo="sudo"
		echo "Installing: ${missing[*]}"
		$sudo apt-get update -qq
		DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
	fi
}
