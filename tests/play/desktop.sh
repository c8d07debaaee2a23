#!/usr/bin/env bash
# The real program in a real window: it takes a coin and a start from the keyboard, and ends cleanly.
set -euo pipefail
game=$1/qv1
[[ ${2:-} == on-display ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' bash "$0" "$1" on-display

XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME SDL_AUDIODRIVER=dummy
# The game takes a plain kill for a request to close, which it cannot finish once the display is gone.
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_STATE_HOME"' EXIT
cd /

fail() {
    echo "FAILED: $*" >&2
    cat "$XDG_STATE_HOME/log" >&2 || true
    exit 1
}

# The 32-bit number at this offset of the backup memory.
stored() {
    od -An -tu4 -j"$1" -N4 "$XDG_STATE_HOME/qv1/fram.bin" 2>/dev/null | tr -d ' ' || true
}

start_game() {
    "$game" 2>"$XDG_STATE_HOME/log" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^QV1$') || fail "no window"
    xdotool windowfocus --sync "$window"
}

close_game() {
    xdotool key Escape
    wait "$pid" || fail "exit code $?"
    [[ ! -s $XDG_STATE_HOME/log ]] || fail "the game complained"
}

# Presses the key once a second until the number at the offset is above 0.
press_until_stored() {
    for _ in {1..90}; do
        xdotool key "$1"
        sleep 1
        (($(stored "$2") + 0 > 0)) && return
    done
    fail "key $1 was never booked"
}

refuses_to_start() {
    local reason=$1 output
    shift
    output=$("$@" 2>&1) && fail "it started, though $reason"
    grep -q "$reason" <<<"$output" || fail "'$output' does not say that $reason"
}

readonly version_at=36 coins_at=468 plays_at=480

# A second copy gives up at once, and the first, closed during its start-up wait, ends cleanly.
start_game
refuses_to_start "already running" "$game"
close_game

start_game
for _ in {1..90}; do (($(stored $version_at) + 0 > 0)) && break || sleep 1; done
press_until_stored 5 $coins_at
press_until_stored 1 $plays_at
# Player 2 joins, and both press on through the select and the loading screen into a fight.
for ((second = 0; second < ${QV1_PLAY_SECONDS:-0}; ++second)); do
    xdotool key 6 2 f m d Left g comma
    sleep 1
done
close_game

refuses_to_start "there is no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game"
refuses_to_start "OpenGL" env MESA_GL_VERSION_OVERRIDE=2.1 LIBGL_ALWAYS_SOFTWARE=1 "$game"
cp "$game" "$XDG_STATE_HOME/qv1_alone"
refuses_to_start "FlashRom is missing" "$XDG_STATE_HOME/qv1_alone"
