#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures build/. Arguments name further packages.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build ccache pkg-config libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-mixer-dev libepoxy-dev libjpeg-dev libpng-dev libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri
    libcairo2-dev libfontconfig-dev fonts-mplus fonts-league-spartan libsquish-dev
    libfluidsynth-dev timgm6mb-soundfont libsndfile1-dev libespeak-ng-dev
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[[ -f build/build.ninja ]] || cmake --preset default
