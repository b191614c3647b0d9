#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds, then plays or tests.
#   scripts/lajota.sh play   build the release and start the game
#   scripts/lajota.sh test   build the release and the sanitizer build, run every test,
#                            then build the fuzz targets and run each briefly
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ make cmake pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    qt6-base-dev qt6-multimedia-dev libgl-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libqt6sql6-sqlite
    fonts-liberation
    desktop-file-utils appstream
    clang libclang-rt-14-dev
    dbus at-spi2-core xvfb xauth
)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j"$jobs"
}

case "${1:-play}" in
    play)
        build release
        if [ ! -x build/release/ui/lajota ]; then
            echo "$0: the game was not built (build/release/ui/lajota is missing); see the build output above" >&2
            exit 1
        fi
        exec build/release/ui/lajota "${@:2}"
        ;;
    test)
        build release
        ctest --preset release -j"$jobs"
        build asan
        ctest --preset asan -j"$jobs"
        build fuzz
        ctest --preset fuzz
        ;;
    *)
        echo "usage: $0 [play|test]" >&2
        exit 2
        ;;
esac
