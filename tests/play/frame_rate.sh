#!/usr/bin/env bash
# The real program in a real window keeps to sixty frames a second, though Xvfb does not pace its buffer swaps.
set -euo pipefail
build=$1
[[ ${2:-} == on-display ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' bash "$0" "$1" on-display

XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME SDL_AUDIODRIVER=dummy
# The game takes a plain kill for a request to close, which it cannot finish once the display is gone.
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_STATE_HOME"' EXIT
readonly swaps=$XDG_STATE_HOME/swaps seconds=10

fail() {
    echo "FAILED: $*" >&2
    cat "$XDG_STATE_HOME/log" >&2 || true
    exit 1
}

# Frames a second over the last ten seconds of swaps.
frame_rate() {
    awk -v span=$((seconds * 1000000000)) '{ at[NR] = $1 } END {
        first = NR
        while (first > 1 && at[NR] - at[first - 1] <= span) --first
        if (NR - first < 2) { print 0; exit }
        printf "%.3f", (NR - first) / ((at[NR] - at[first]) / 1e9)
    }' "$swaps"
}

LD_PRELOAD=$build/libqv1_swap_clock.so QV1_SWAP_LOG=$swaps "$build/qv1" 2>"$XDG_STATE_HOME/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^QV1$') || fail "no window"

# The start-up shows no frames; the title cycle then runs for good.
for _ in {1..60}; do
    (($(wc -l <"$swaps" 2>/dev/null || echo 0) > 60)) && break
    sleep 1
done
sleep $((seconds + 1))
rate=$(frame_rate)
echo "$rate frames a second"
awk -v rate="$rate" 'BEGIN { exit !(rate > 59.7 && rate < 60.3) }' || fail "$rate frames a second, not 60"

xdotool windowfocus --sync "$window" key Escape
wait "$pid" || fail "exit code $?"
[[ ! -s $XDG_STATE_HOME/log ]] || fail "the game complained"
