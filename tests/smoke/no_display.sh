#!/usr/bin/env bash
# Runs the built game where no display is named at all, as from a text console or a plain ssh
# session: it must say so in one line on standard error and end with status 1 at once, not run
# unseen on SDL's offscreen driver.
set -uo pipefail
game=$1
runtime=$(mktemp -d)
errors=$(mktemp)
trap 'rm -rf "$runtime" "$errors"' EXIT

# The runtime folder keeps the Wayland client library from adding its own complaint.
env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
    timeout 60 "$game" 2>"$errors"
status=$?

fail() {
    echo "no_display: $*" >&2
    echo "standard error was:" >&2
    cat "$errors" >&2
    exit 1
}

[ "$status" = 1 ] || fail "the game ended with status $status, not 1"
[ "$(wc -l <"$errors")" = 1 ] || fail "not exactly one line on standard error"
grep -q "no display" "$errors" || fail "the line does not say there is no display"
echo "no_display: one line and status 1: $(cat "$errors")"
