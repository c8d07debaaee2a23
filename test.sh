#!/usr/bin/env bash
# Builds everything and runs every test. It needs no display, sound card or GPU. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh xvfb xauth xdotool
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
