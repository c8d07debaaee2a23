#!/usr/bin/env bash
# The checks that take too long for CI. With no argument it runs them all.
# usage: scripts/soak.sh [play] [sanitized] [threads] [fuzz] [power] [timing]
# QV1_SOAK_JOBS caps the processes run at once (every core by default); QV1_FUZZ_SECONDS is each reader's fuzzing time.
set -euo pipefail
cd "$(dirname "$0")/.."
export work=$PWD/build/soak
readonly jobs=${QV1_SOAK_JOBS:-$(nproc)}

readonly fighters=(0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 22)
readonly hour=216000

# Builds the targets under a preset, which shares the default build's assets.
build_with() {
    cmake --preset "$1" >/dev/null
    cmake --build "build-$1" -j "$jobs" --target "${@:2}"
    ln -sfn ../build/FlashRom "build-$1/FlashRom"
}

# usage: write_script SEED [BLOCKS]
# At least an hour of the cabinet in six blocks: random play through whatever screens it leads to, and CPU matches to
# their end, with one packet in twenty on the serial line damaged once the cabinet has started.
write_script() {
    RANDOM=$1
    printf '%s\n' "until mode title" "noise 5"
    for _ in $(seq "${2:-6}"); do
        echo "random $((hour / 8))"
        for _ in 1 2 3; do
            echo "duel ${fighters[RANDOM % 17]} ${fighters[RANDOM % 17]} $((RANDOM % 15))"
            echo "until phase done within 60000"
        done
    done
    # No screen is stuck: left alone, the game finds its way back to the title.
    printf '%s\n' "until mode title within 100000" "expect traces 0" "expect refused 0" "show"
}

# Plays a rig script and prints its peak memory in MB. usage: peak_of RIG SEED NAME
peak_of() {
    /usr/bin/time -f %M -o "$work/$3.memory" "$1" --seed "$2" "$work/$3.rig" >"$work/$3.out"
    echo $(($(<"$work/$3.memory") / 1024))
}

# The hour may not end with more memory than its first block did, give or take what another fighter's art takes.
play_hour() {
    local first hour_peak growth_mb=32
    first=$(peak_of "$1" "$2" "$2.first")
    hour_peak=$(peak_of "$1" "$2" "$2")
    echo "seed $2: $(grep -o '"frame":[0-9]*' "$work/$2.out" | cut -d: -f2) frames," \
        "peak $hour_peak MB ($first MB in its first block)"
    ((hour_peak <= first + growth_mb)) || { echo "seed $2: the memory grew" && return 1; }
}

fuzz_reader() {
    mkdir -p "$work/corpus/$1"
    build-fuzz/qv1_fuzz --reader="$1" -max_total_time="${QV1_FUZZ_SECONDS:-120}" -timeout=60 \
        -artifact_prefix="$work/$1-" "$work/corpus/$1" 2>"$work/$1.log" || { tail -n 40 "$work/$1.log" && return 1; }
    echo "$1: $(tail -n 1 "$work/$1.log")"
}
export -f peak_of play_hour fuzz_reader

# Runs the command once for each line of standard input, as many at once as there are jobs.
in_parallel() {
    xargs -P "$jobs" -I{} bash -euc "$1"
}

# usage: play_hours RIG FIRST_SEED LAST_SEED
play_hours() {
    for seed in $(seq "$2" "$3"); do
        write_script "$seed" >"$work/$seed.rig"
        write_script "$seed" 1 >"$work/$seed.first.rig"
    done
    seq "$2" "$3" | in_parallel "play_hour $1 {}"
}

check_play() {
    play_hours build/qv1_rig 1 24
}

check_sanitized() {
    build_with asan qv1_rig
    play_hours build-asan/qv1_rig 101 104
}

check_threads() {
    build_with tsan qv1
    TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp" QV1_PLAY_SECONDS=90 bash tests/play/desktop.sh "$PWD/build-tsan"
}

check_fuzz() {
    scripts/setup.sh clang-19 libclang-rt-19-dev
    build_with fuzz qv1_fuzz
    printf '%s\n' pk3 cells acts stage sound movie serial backup | in_parallel "fuzz_reader {}"
}

# The real program's frame rate over a battle's loading screen, on a machine quiet enough to tell.
check_timing() {
    cmake --build build --target qv1 qv1_swap_clock
    bash tests/timing/loading_frame_rate.sh "$PWD/build"
}

check_power() {
    seq 10 | in_parallel "bash tests/play/power_cuts.sh build 100 {}"
}

scripts/setup.sh time xvfb xauth xdotool
cmake --build build -j "$jobs" --target qv1_rig flashrom
mkdir -p "$work"
(($#)) || set -- play sanitized threads fuzz power timing
for check; do
    echo "== $check"
    "check_$check"
done
echo "Every check passed."
