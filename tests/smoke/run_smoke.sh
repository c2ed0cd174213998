#!/usr/bin/env bash
# Runs the built game whole under a virtual X display with no window manager: the window
# "Nebrix" appears at 800 by 600 showing the title menu; after F11, which nothing can carry out
# there, a click on the start button starts a game laid out for the window; F11 again and
# Escape lead back to the menu, and Escape ends the game with status 0.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/smoke_session.sh" "$1" "$2"
