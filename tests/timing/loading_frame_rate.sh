#!/usr/bin/env bash
# The real program keeps to sixty frames a second on the loading screen of a battle, while a second thread loads the
# stage and both fighters.
set -euo pipefail
build=$1
[[ ${2:-} == on-display ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 800x600x24' bash "$0" "$1" on-display

XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME SDL_AUDIODRIVER=dummy
# The game takes a plain kill for a request to close, which it cannot finish once the display is gone.
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_STATE_HOME"' EXIT
readonly swaps=$XDG_STATE_HOME/swaps opens=$XDG_STATE_HOME/opens
readonly version_at=36 coins_at=468 plays_at=480
# Three frame periods: two frames missed in a row make the rushing band jump by 36 pixels, a hitch that anyone sees.
readonly longest_gap_ms=50
# The cut from the last screen holds its final picture while the screen loads its own pictures; its clock starts
# after them, so none of its motion is lost. A fighter loaded on this thread by mistake would hold it for 300 ms.
readonly longest_entry_ms=100
# Exits so when the machine is too busy for the software renderer to keep up, which would measure the machine.
readonly too_busy=77

fail() {
    echo "FAILED: $*" >&2
    cat "$XDG_STATE_HOME/log" >&2 || true
    exit 1
}

busy() {
    awk -v cores="$(nproc)" '{ exit !($1 >= cores) }' /proc/loadavg
}

# Fails unless the condition holds, or skips when the machine is too busy to tell.
check() {
    awk "BEGIN { exit !($1) }" && return
    busy || fail "$2"
    echo "SKIPPED: $2, on a machine with more work than cores: $(cut -d' ' -f1 /proc/loadavg)" >&2
    exit $too_busy
}

stored() {
    od -An -tu4 -j"$1" -N4 "$XDG_STATE_HOME/qv1/fram.bin" 2>/dev/null | tr -d ' ' || true
}

press_until_stored() {
    for _ in {1..90}; do
        xdotool key "$1"
        sleep 1
        (($(stored "$2") + 0 > 0)) && return
    done
    fail "key $1 was never booked"
}

# The time at which the game first opened a file whose path matches, in nanoseconds.
opened() {
    awk -v path="$1" '$3 ~ path { print $1; exit }' "$opens"
}

# Picks the first fighter and hurries through the story's opening scene until the loading screen loads its pictures.
press_on_to_the_loading_screen() {
    for _ in {1..240}; do
        [[ -n $(opened /bmp_bank_ld\\.tbl) ]] && return
        xdotool key f
        sleep 0.25
        [[ -n $(opened /bmp_bank_ld\\.tbl) ]] && return
        xdotool key 1
        sleep 0.25
    done
    fail "the loading screen never came"
}

# Frames a second, and the longest gap between two swaps in milliseconds, over the swaps from the first time to the
# second; the gap that ends with the first swap is left out.
swap_figures() {
    awk -v from="$1" -v to="$2" '$1 >= from && $1 <= to {
        if (count++ > 0 && $1 - last > longest) longest = $1 - last
        if (count == 1) first = $1
        last = $1
    } END {
        if (count < 2) { print 0, 0; exit }
        printf "%.3f %.1f\n", (count - 1) / ((last - first) / 1e9), longest / 1e6
    }' "$swaps"
}

# The last swap before the time.
swap_before() {
    awk -v time="$1" '$1 < time { last = $1 } END { print last }' "$swaps"
}

LD_PRELOAD=$build/libqv1_swap_clock.so QV1_SWAP_LOG=$swaps QV1_OPEN_LOG=$opens "$build/qv1" 2>"$XDG_STATE_HOME/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^QV1$') || fail "no window"
xdotool windowfocus --sync "$window"
for _ in {1..90}; do (($(stored $version_at) + 0 > 0)) && break || sleep 1; done
press_until_stored 5 $coins_at
press_until_stored 1 $plays_at
press_on_to_the_loading_screen

# The screen lasts fourteen seconds; the battle then loads its own pictures on its first frame.
for _ in {1..30}; do
    [[ -n $(opened /bmp_bank_btl\\.tbl) ]] && break
    sleep 1
done
screen_start=$(opened /bmp_bank_ld\\.tbl)
screen_end=$(opened /bmp_bank_btl\\.tbl)
[[ -n $screen_end ]] || fail "the battle never began"
# From the stage's first file, which the loader thread opens, to the second fighter's moves, which the hand-off opens.
load_ms=$(awk -v from="$screen_start" -v to="$screen_end" '$1 >= from && $1 < to && $3 ~ /FlashRom\/(bg|act\/chara)\// {
    if (!first) first = $1
    last = $1
} END { printf "%.0f\n", (last - first) / 1e6 }' "$opens")

entry_end=$(awk -v time="$screen_start" '$1 > time { print $1; exit }' "$swaps")
read -r _ entry_gap < <(swap_figures "$(swap_before "$screen_start")" "$entry_end")
read -r rate gap < <(swap_figures "$entry_end" "$(swap_before "$screen_end")")
echo "loading screen: $rate frames a second, longest gap $gap ms; its first frame came $entry_gap ms after the last"
echo "the stage and both fighters were read in $load_ms ms"

check "$entry_gap <= $longest_entry_ms" "the screen came $entry_gap ms late"
check "$rate > 59.7 && $rate < 60.3" "$rate frames a second, not 60"
check "$gap <= $longest_gap_ms" "a gap of $gap ms"

xdotool key Escape
wait "$pid" || fail "exit code $?"
[[ ! -s $XDG_STATE_HOME/log ]] || fail "the game complained"
