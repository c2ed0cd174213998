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

still_800x600() {
    info=$("$probe" find Nebrix) || fail "$1: the window is gone"
    read -r _ _ _ width height <<<"$info"
    [ "$width" = 800 ] && [ "$height" = 600 ] || fail "$1: the window is ${width}x${height}"
}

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

# The Lives text ends at the window's right edge, on the bottom line.
lives_drawn() {
    local points=()
    for x in $(seq 700 799); do
        points+=("$x" 590)
    done
    any_lit "$("$probe" pixels "$wid" "${points[@]}")"
}

eventually menu_drawn || fail "the title menu is not drawn"

# With no window manager nothing makes the window fill the screen on F11: the game must stay
# laid out for its 800 by 600. The keys and the click arrive in order, so a game started by a
# click on Start Game where it stands at 800 by 600 shows that F11 has been handled.
xdotool mousemove --sync --window "$wid" 400 200
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key F11
xdotool click 1
eventually game_started || fail "no game started after F11 and a click on Start Game"
eventually lives_drawn || fail "after F11 the Lives text is not at the window's bottom right"
still_800x600 "after F11"

xdotool key F11
xdotool key Escape
eventually menu_drawn || fail "F11 again and Escape did not lead back to the title menu"
still_800x600 "after F11 again"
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
echo "smoke: window, menu, F11 without a window manager, start and exit all fine"
