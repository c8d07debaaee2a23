#!/usr/bin/env bash
# The power fails while the backup memory is being written. Every next start must succeed, and keep what was stored.
# usage: power_cuts.sh BUILD_FOLDER [CUTS [SEED]]
set -euo pipefail
rig=$1/qv1_rig cuts=${2:-10} RANDOM=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chip=$work/state/fram.bin

has_whole_header() {
    [[ $(od -An -tu4 -j48 -N4 "$1" 2>/dev/null) -eq 986 ]]
}

for ((cut = 0; cut < cuts; ++cut)); do
    if ((cut % 2 == 0)); then
        # A blank chip is first written from the seventh second of the start-up to the eleventh.
        rm -rf "$work/state"
        script="wait $((420 + RANDOM % 240))"
    elif ((cut % 4 == 1)); then
        script=$'until mode title\npress 1p.coin 2p.coin service for 1\npress 1p.coin for 1\n'"wait $((RANDOM % 4))"
    else
        # Leaving the test menu writes the settings.
        script=$'until mode title\npress test for 3\npress 1p.a\npress 1p.a\npress 1p.right\npress 1p.a\nwait 12\npress 1p.start\nhold 1p.start\n'"wait $((1 + RANDOM % 6))"
    fi
    "$rig" --state "$work/state" <<<"$script"$'\npowercut'
    cp "$chip" "$work/at_cut"

    "$rig" --state "$work/state" <<<$'until mode title\nwait 60\nexpect traces 0'
    has_whole_header "$chip"
    if has_whole_header "$work/at_cut"; then
        cmp --ignore-initial=64 "$work/at_cut" "$chip"
    fi
done
echo "$cuts power cuts survived"
