#!/usr/bin/env bash
# The same script and seed give the same run, and another seed gives another.
set -euo pipefail

play() {
    printf 'duel 0 1 0\nwait 1500\nshow\nrandom 8000\nshow\n' | "$1/qv1_rig" --seed "$2"
}

first=$(play "$1" 1)
[[ $first == "$(play "$1" 1)" ]]
[[ $first != "$(play "$1" 2)" ]]
