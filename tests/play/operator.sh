#!/usr/bin/env bash
# What the operator sets in the test menu is what the game does after the restart.
set -euo pipefail
rig=$1/qv1_rig
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT

# Runs the rig's lines from standard input on the same cabinet as before.
play() {
    "$rig" --state "$state"
}

# Player 1's switches, pressed slowly enough for the menu's pause after an edit.
keys() {
    for key; do printf 'press 1p.%s\nwait 8\n' "$key"; done
}

# Opens the test menu, presses the keys, and waits for the program to end.
operate() {
    { printf 'until mode title\npress test for 3\n' && keys "$@" && echo 'until mode off within 600'; } | play
}

# Two coins for three credits; 59 counts; no sound in the attract cycle; one round wins a versus.
operate a down down a right a down a right right a start \
    down down down down a a down down a left a down down a left a down down down a left a start start start
play <<'SCRIPT'
until attract movie
wait 30
expect bgm none
press 1p.coin
expect credits1 0
press 1p.coin
expect credits1 3
duel 0 1 0
until phase fight
expect time 59
set life2 1
until mode winner within 6000
expect asserts 0
SCRIPT

# Free play.
operate a down a right a start start
play <<'SCRIPT'
until attract intro1
press 2p.start
until attract start
press 2p.start
until mode select within 60
expect credits2 0
SCRIPT

# Back to the factory's settings.
operate up up a start
play <<'SCRIPT'
until attract movie
until bgm 0 within 30
press 1p.coin
expect credits1 1
SCRIPT
