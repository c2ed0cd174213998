#!/usr/bin/env bash
# Runs the built game where no display can be reached, as from a text console, a plain ssh
# session, cron or `env -i`: each time it must end at once with status 1, print nothing on
# standard output and exactly one line on standard error, its own, saying there is no display.
set -uo pipefail
game=$1
runtime=$(mktemp -d)
output=$(mktemp)
errors=$(mktemp)
trap 'rm -rf "$runtime" "$output" "$errors"' EXIT

# The sanitizer builds need their options even in an empty environment.
sanitizers=(${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"})
failed=0

# Runs the game in an environment of exactly the given variables.
check() {
    local label=$1
    shift
    timeout 30 env -i "${sanitizers[@]}" "$@" "$game" >"$output" 2>"$errors"
    local status=$?
    local problem=""
    if [ "$status" = 124 ]; then
        problem="it did not end within 30 seconds"
    elif [ "$status" != 1 ]; then
        problem="it ended with status $status, not 1"
    elif [ -s "$output" ]; then
        problem="it printed on standard output"
    elif [ "$(wc -l <"$errors")" != 1 ]; then
        problem="not exactly one line on standard error"
    elif [[ "$(cat "$errors")" != "nebrix: no display is available ("* ]]; then
        problem="the line does not begin 'nebrix: no display is available ('"
    fi
    if [ -n "$problem" ]; then
        echo "no_display: $label: $problem; standard output and standard error were:" >&2
        cat "$output" "$errors" >&2
        failed=1
    else
        echo "no_display: $label: $(cat "$errors")"
    fi
}

check "empty environment"
check "only PATH" PATH="$PATH"
check "no runtime folder, as from cron" PATH="$PATH" HOME="$runtime" LOGNAME=nobody SHELL=/bin/sh
check "empty runtime folder" PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime"
check "X display that is not there" PATH="$PATH" DISPLAY=:9876
check "Wayland display that is not there" PATH="$PATH" WAYLAND_DISPLAY=wayland-9876
check "X and Wayland displays that are not there" PATH="$PATH" XDG_RUNTIME_DIR="$runtime" \
    DISPLAY=:9876 WAYLAND_DISPLAY=wayland-9876
exit "$failed"
