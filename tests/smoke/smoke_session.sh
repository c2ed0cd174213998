#!/usr/bin/env bash
set -euo pipefail
game=$1
probe=$2

fail() {
    echo "smoke: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

# Any of the points not black.
any_lit() {
    grep -qv '^000000$' <<<"$1"
}

# On the virtual display itself, whatever driver the caller's environment names (the in-process
# tests run with the offscreen one).
SDL_VIDEODRIVER=x11 "$game" &
pid=$!

info=""
for _ in $(seq 100); do
    info=$("$probe" find Nebrix 2>/dev/null) && break
    sleep 0.1
done
[ -n "$info" ] || fail "no window titled Nebrix appeared"
read -r wid _ _ width height <<<"$info"
[ "$width" = 800 ] && [ "$height" = 600 ] || fail "window is ${width}x${height}, not 800x600"

# Waits up to 15 s for a check to pass; the machine may be busy with other tests.
eventually() {
    for _ in $(seq 150); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

menu_drawn() {
    any_lit "$("$probe" pixels "$wid" 400 75 400 200 400 286)"
}

# The title is gone and the ship stands at the bottom centre.
game_started() {
    ! any_lit "$("$probe" pixels "$wid" 250 75 325 75 400 75 475 75 550 75)" &&
        any_lit "$("$probe" pixels "$wid" 400 590 400 580 400 570 395 575 405 575)"
}

eventually menu_drawn || fail "the title menu is not drawn"

xdotool mousemove --sync --window "$wid" 400 200
xdotool click 1
eventually game_started || fail "no game started after a click on Start Game"

xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key Escape
eventually menu_drawn || fail "Escape did not lead back to the title menu"
xdotool key Escape
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game did not end on Escape, Escape"
set +e
wait "$pid"
status=$?
set -e
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "smoke: window, menu, start and exit all fine"
