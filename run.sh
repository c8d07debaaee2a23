#!/usr/bin/env bash
# Builds the game and its assets, and starts it. With --build-only it stops after the build.
set -euo pipefail
cd "$(dirname "$0")"

if [[ $# -gt 1 || ($# -eq 1 && $1 != --build-only) ]]; then
    echo "usage: $0 [--build-only]" >&2
    exit 2
fi

scripts/setup.sh
cmake --build build --target qv1 flashrom
[[ $# -eq 1 ]] || exec build/qv1
