#!/usr/bin/env bash
# The most memory the real program holds while one player presses on through a story, drawn by Mesa's software
# driver. The cabinet is first set, through its test menu on the rig, so that a button masher can clear the story: the
# easiest level, 10-count rounds, one round to win and five for the CPU. About 35 minutes take the player to the staff
# roll. Usage: scripts/peak_memory.sh [BUILD] [SECONDS]
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-2400}
[[ ${3:-} == on-display ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' bash "$0" "$build" "$seconds" on-display

XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_STATE_HOME"' EXIT
readonly coin=5 start=1 limit_mb=600
readonly attacks=(f g h j)

# Player 1's switches on the rig, slowly enough for the menu's pause after an edit.
menu_keys() {
    for key; do printf 'press 1p.%s\nwait 8\n' "$key"; done
}

# Difficulty 1, round time 10, the player wins with one round and the CPU needs five; then saved.
set_easy_story() {
    local fewer_counts
    fewer_counts=$(printf 'left %.0s' {1..50})
    # shellcheck disable=SC2086
    {
        printf 'until mode title\npress test for 3\nwait 30\n'
        menu_keys down down down down a a down a left left left a down a $fewer_counts a \
            down down down a left a down a left a start start start
        echo 'until mode off within 600'
    } | "$build/qv1_rig" --state "$XDG_STATE_HOME/qv1" >/dev/null
}

# The most memory held so far, or now, in MB.
memory_mb() {
    awk -v key="^$1:" '$0 ~ key { printf "%d", $2 / 1024 }' "/proc/$pid/status"
}

mkdir -p "$XDG_STATE_HOME/qv1"
set_easy_story
"$build/qv1" 2>"$XDG_STATE_HOME/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^QV1$')
xdotool windowfocus --sync "$window"

# A coin and a start whenever the game will take them, so a lost fight is continued; otherwise attacks and steps.
for ((second = 0; second < seconds; ++second)); do
    ((second % 2 == 0)) && xdotool key $coin $start
    ((second % 60 == 0)) && echo "${second} s: $(memory_mb VmRSS) MB, at most $(memory_mb VmHWM) MB"
    xdotool key "${attacks[@]}" d "${attacks[@]}"
    sleep 1
done
peak=$(memory_mb VmHWM)
xdotool key Escape
wait "$pid"
echo "peak memory ${peak} MB after ${seconds} s (reach ${limit_mb} MB)"

# The rankings the play left behind, each page photographed while its lower five rows stand and again while its upper
# five do: a cleared story shows on the clear-time page (3).
for page in 1 2 3 4; do
    printf 'until attract ranking%d\nwait 220\nshot %s\nwait 200\nshot %s\n' "$page" \
        "$build/peak_memory_ranking${page}_6-10.png" "$build/peak_memory_ranking${page}_1-5.png"
done | "$build/qv1_rig" --state "$XDG_STATE_HOME/qv1" >/dev/null
echo "rankings after the play: $build/peak_memory_ranking[1-4]_{1-5,6-10}.png"
((peak <= limit_mb))
