#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds into build/.
# Sourced by run.sh with "run": what building and running need; by test.sh and bench/run.sh
# with "test": that and what the tests and the benchmarks need.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
purpose=${1:-test}

run_packages=(
    g++ make cmake
    qt6-base-dev libgl-dev
    qt6-l10n-tools qt6-translations-l10n
    fonts-dejavu-core
)

test_packages=(
    clang libclang-rt-14-dev pkg-config ninja-build qt6-base-private-dev
    libgif-dev lintian appstream-compose
    libgtest-dev libgmock-dev valgrind
    python3 xvfb xauth openbox metacity wmctrl x11-utils xdotool imagemagick
    dpkg-dev file binutils groff-base desktop-file-utils appstream shared-mime-info
    libbenchmark-dev libx11-dev libxdamage-dev strace
    weston qt6-wayland
    at-spi2-core python3-pyatspi dbus orca speech-dispatcher speech-dispatcher-espeak-ng
    chromium chromium-driver python3-selenium
)

packages=("${run_packages[@]}")
testing=OFF
if [ "$purpose" = test ]; then
    packages+=("${test_packages[@]}")
    testing=ON
fi

source "$root/scripts/packages.sh"
install_missing "${packages[@]}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing >/dev/null
cmake --build "$build" --parallel "$(nproc)"
