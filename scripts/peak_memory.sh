#!/usr/bin/env bash
# The most memory the real program holds while one player presses on through a story, drawn by Mesa's software
# driver. Usage: scripts/peak_memory.sh [BUILD] [SECONDS]
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-600}
[[ ${3:-} == on-display ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' bash "$0" "$build" "$seconds" on-display

XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_STATE_HOME"' EXIT
readonly coin=5 start=1 limit_mb=600
readonly attacks=(f g h j)

# The most memory held so far, or now, in MB.
memory_mb() {
    awk -v key="^$1:" '$0 ~ key { printf "%d", $2 / 1024 }' "/proc/$pid/status"
}

"$build/qv1" 2>"$XDG_STATE_HOME/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^QV1$')
xdotool windowfocus --sync "$window"

# A coin and a start whenever the game will take them, so a lost fight is continued; otherwise attacks and steps.
for ((second = 0; second < seconds; ++second)); do
    ((second % 10 == 0)) && xdotool key $coin $start && echo "${second} s: $(memory_mb VmRSS) MB, at most $(memory_mb VmHWM) MB"
    xdotool key "${attacks[@]}" d "${attacks[@]}"
    sleep 1
done
peak=$(memory_mb VmHWM)
xdotool key Escape
wait "$pid"
echo "peak memory ${peak} MB after ${seconds} s (reach ${limit_mb} MB)"
((peak <= limit_mb))
