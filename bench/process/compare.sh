#!/usr/bin/env bash
# Whole-process benchmark of nebrix beside chromium-bsu, both run the same way under Xvfb.
#
# How to run:
#   apt-get install chromium-bsu xvfb xauth xdotool x11-apps imagemagick libx11-dev libxext-dev
#                   (and the project's own build dependencies: libsdl2-dev, libgles-dev, libopenal-dev)
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DNEBRIX_TESTS=OFF -DNEBRIX_BENCH=OFF
#   cmake --build build-release --target nebrix -j4
#   bench/process/compare.sh [runs=5] [phase_seconds=20]
# Environment (all optional):
#   BUILD=<dir>     build folder holding bin/nebrix; the probe tools are built into BUILD/bench-process
#                   (default: build-release beside this repository's root)
#   NEBRIX=<path>   the nebrix executable (default BUILD/bin/nebrix)
#   OUT=<dir>       results, logs and screenshots (default BUILD/bench-process/results-<time>)
#   GAMES="chromium-bsu nebrix"   which games, in the order of the first run; "baseline" adds
#                   baseline_window.c, an empty SDL + GL ES 2 + OpenAL window: the floor of the stack
#
# Each run starts each game on a fresh Xvfb (-screen 0 1280x1024x24), 800x600 windowed, with
# ALSOFT_DRIVERS=null, LIBGL_ALWAYS_SOFTWARE=1 and an empty HOME; the games alternate in order
# from run to run. Per game and run:
#   first_frame_s  fork+exec to the first grab of the window that is not all black
#                  (frame_probe; its resolution, the grab period, is logged as poll_mean_ms)
#   present_s      fork+exec to the first SDL_GL_SwapWindow return, for comparison
#   menu / game    after a settle time, utime+stime of the process over phase_seconds, per
#                  second (cpu_s), frames per second (fps) and CPU per frame (cpu_ms_frame);
#                  frames are SDL_GL_SwapWindow calls counted by the preloaded swap_counter.so;
#                  the program's first thread alone (main_cpu_s: logic, GL calls, frame pacing;
#                  the rest is mostly llvmpipe's rasteriser threads) and the X server's own CPU
#                  per second over the same window (xvfb_cpu_s)
#   hwm_mb         VmHWM (peak resident) at the end; anon_mb / file_mb split the resident set
#                  at the end into heap and mapped files (shared libraries such as llvmpipe's)
# A game is started by its own controls: nebrix by a click on "Start Game" at (400, 200) and
# Left Ctrl held; chromium-bsu by Return on its menu and its fire button (left mouse) held.
# Settle times: 2 s on the menu, 3 s after the start. Nobody steers, so chromium-bsu loses its
# fighters late in the game phase and shows "loser" over its still running play field.
# At the end: medians per game and the ratios nebrix / chromium-bsu.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
BUILD=${BUILD:-$root/build-release}
NEBRIX=${NEBRIX:-$BUILD/bin/nebrix}
tools=$BUILD/bench-process
settle_menu=2
settle_game=3
tick=$(getconf CLK_TCK)

now_ns() { date +%s%N; }

# utime+stime in clock ticks; the name field may hold spaces, so read after its ')'.
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$1/stat") || return 1
    stat=${stat##*) }
    # shellcheck disable=SC2086
    set -- $stat
    echo $((${12} + ${13}))
}

frames() { od -An -tu8 -w8 -v "$1" | sed -n "${2}p" | tr -d ' '; }

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

# Prints "cpu_s fps cpu_ms_frame xvfb_cpu_s main_cpu_s" over one phase; main_cpu_s is the
# program's first thread alone (game logic, GL calls, pacing), the rest is mostly llvmpipe's
# rasteriser threads.
measure_phase() {
    local pid=$1 xpid=$2 swaps=$3 seconds=$4
    local c0 m0 x0 f0 t0 c1 m1 x1 f1 t1
    c0=$(cpu_ticks "$pid") m0=$(cpu_ticks "$pid/task/$pid") x0=$(cpu_ticks "$xpid")
    f0=$(frames "$swaps" 1) t0=$(now_ns)
    sleep "$seconds"
    c1=$(cpu_ticks "$pid") m1=$(cpu_ticks "$pid/task/$pid") x1=$(cpu_ticks "$xpid")
    f1=$(frames "$swaps" 1) t1=$(now_ns)
    awk -v c="$((c1 - c0))" -v m="$((m1 - m0))" -v x="$((x1 - x0))" -v f="$((f1 - f0))" \
        -v t="$((t1 - t0))" -v hz="$tick" 'BEGIN {
            wall = t / 1e9
            printf "%.3f %.1f %.2f %.3f %.3f", c / hz / wall, f / wall,
                   (f > 0 ? c / hz * 1000 / f : 0), x / hz / wall, m / hz / wall }'
}

shot() { xwd -root -silent | convert xwd:- "$1" 2>/dev/null || true; }

stop_game() {
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        [ -d "/proc/$pid" ] || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

# One game, one run, inside an Xvfb made by xvfb-run: prints one line of key=value.
one_run() {
    local game=$1 run=$2 dir=$OUT/$1-$2
    local title cmd
    case $game in
        nebrix) title=Nebrix cmd=("$NEBRIX") ;;
        chromium-bsu) title="Chromium B.S.U." cmd=(/usr/games/chromium-bsu -w -v 2) ;;
        baseline) title=Baseline cmd=("$tools/baseline_window") ;;
        *) echo "unknown game $game" >&2; return 1 ;;
    esac
    rm -rf "$dir" && mkdir -p "$dir/home"
    : >"$dir/swaps"
    local xpid
    xpid=$(ps -o pid=,comm= --ppid "$PPID" | awk '$2 == "Xvfb" { print $1 }')
    local load
    load=$(cut -d' ' -f1 /proc/loadavg)

    local line
    if ! line=$(ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1 HOME=$dir/home \
        "$tools/frame_probe" "$title" 30 \
        env LD_PRELOAD="$tools/swap_counter.so" SWAP_COUNT_FILE="$dir/swaps" "${cmd[@]}" \
        2>>"$dir/game.log"); then
        shot "$dir/failed.png"
        echo "game=$game run=$run load=$load error=no_lit_frame swaps=$(frames "$dir/swaps" 1)"
        return 0
    fi
    local pid wid start_ns first_frame_s polls poll_mean_ms poll_max_ms
    eval "${line// /; }"
    local present_s
    present_s=$(awk -v a="$(frames "$dir/swaps" 2)" -v s="$start_ns" \
        'BEGIN { printf "%.4f", (a - s) / 1e9 }')

    sleep "$settle_menu"
    local menu
    menu=$(measure_phase "$pid" "$xpid" "$dir/swaps" "$PHASE")
    shot "$dir/menu.png"

    xdotool mousemove --window "$wid" 400 300
    case $game in
        nebrix)
            xdotool mousemove --window "$wid" 400 200 click 1
            xdotool keydown Control_L
            ;;
        chromium-bsu)
            xdotool key Return
            sleep 0.5
            xdotool mousemove --window "$wid" 400 500 mousedown 1
            ;;
        baseline) ;;
    esac
    sleep "$settle_game"
    local play
    play=$(measure_phase "$pid" "$xpid" "$dir/swaps" "$PHASE")
    shot "$dir/game.png"
    xdotool keyup Control_L mouseup 1 2>/dev/null || true

    local hwm anon file threads
    hwm=$(status_kb "$pid" VmHWM)
    anon=$(status_kb "$pid" RssAnon)
    file=$(status_kb "$pid" RssFile)
    threads=$(status_kb "$pid" Threads)
    stop_game "$pid"

    local cpu fps per_frame xvfb main
    read -r cpu fps per_frame xvfb main <<<"$menu"
    local menu_fields="menu_cpu_s=$cpu menu_fps=$fps menu_cpu_ms_frame=$per_frame"
    menu_fields+=" menu_main_cpu_s=$main menu_xvfb_cpu_s=$xvfb"
    read -r cpu fps per_frame xvfb main <<<"$play"
    local game_fields="game_cpu_s=$cpu game_fps=$fps game_cpu_ms_frame=$per_frame"
    game_fields+=" game_main_cpu_s=$main game_xvfb_cpu_s=$xvfb"
    echo "game=$game run=$run load=$load first_frame_s=$first_frame_s present_s=$present_s" \
        "polls=$polls poll_mean_ms=$poll_mean_ms poll_max_ms=$poll_max_ms $menu_fields $game_fields" \
        "hwm_mb=$(mb "$hwm") anon_mb=$(mb "$anon") file_mb=$(mb "$file") threads=$threads"
}

build_tools() {
    mkdir -p "$tools"
    g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror \
        "$here/frame_probe.cpp" -o "$tools/frame_probe" -lX11 -lXext
    gcc -std=c11 -O2 -Wall -Wextra -Wpedantic -Werror -shared -fPIC \
        "$here/swap_counter.c" -o "$tools/swap_counter.so" -ldl
    # shellcheck disable=SC2046
    gcc -std=c11 -O2 -Wall -Wextra -Wpedantic -Werror "$here/baseline_window.c" \
        -o "$tools/baseline_window" $(pkg-config --cflags --libs sdl2) -lGLESv2 -lopenal
}

# Medians per game of every numeric field, then nebrix / chromium-bsu for the goals.
summarise() {
    awk '
        function median(list,   n, a, i, j, t) {
            n = split(list, a, " ")
            for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) {
                t = a[j]; a[j] = a[j - 1]; a[j - 1] = t
            }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        /^game=/ && !/error=/ {
            for (i = 1; i <= NF; i++) {
                split($i, kv, "=")
                if (kv[1] == "game") { g = kv[2]; games[g] = 1; continue }
                if (kv[1] == "run") continue
                keys[kv[1]] = 1
                vals[g, kv[1]] = vals[g, kv[1]] " " kv[2]
            }
        }
        /error=/ { print "failed: " $0 }
        END {
            split("first_frame_s present_s poll_mean_ms menu_cpu_s menu_fps menu_cpu_ms_frame " \
                  "menu_main_cpu_s menu_xvfb_cpu_s game_cpu_s game_fps game_cpu_ms_frame " \
                  "game_main_cpu_s game_xvfb_cpu_s " \
                  "hwm_mb anon_mb file_mb threads load", order, " ")
            n = 0
            if ("chromium-bsu" in games) glist[++n] = "chromium-bsu"
            if ("nebrix" in games) glist[++n] = "nebrix"
            if ("baseline" in games) glist[++n] = "baseline"
            printf "%-18s", "median"
            for (i = 1; i <= n; i++) printf " %14s", glist[i]
            printf "\n"
            for (k = 1; k in order; k++) {
                key = order[k]
                if (!(key in keys)) continue
                printf "%-18s", key
                for (i = 1; i <= n; i++) {
                    g = glist[i]
                    m[g, key] = median(vals[g, key])
                    printf " %14.3f", m[g, key]
                }
                printf "\n"
            }
            if (!("nebrix" in games) || !("chromium-bsu" in games)) exit
            printf "\nnebrix / chromium-bsu (goal)\n"
            split("first_frame_s:0.5 menu_cpu_s:0.3 game_cpu_s:0.3 hwm_mb:0.6", goals, " ")
            for (k = 1; k in goals; k++) {
                split(goals[k], kg, ":")
                r = m["chromium-bsu", kg[1]] > 0 ? m["nebrix", kg[1]] / m["chromium-bsu", kg[1]] : 0
                printf "%-18s %6.3f  (<= %s) %s\n", kg[1], r, kg[2], r <= kg[2] ? "met" : "NOT met"
            }
            printf "%-18s %6.1f / %6.1f  (nebrix should hold 60)\n", "fps menu / game",
                   m["nebrix", "menu_fps"], m["nebrix", "game_fps"]
        }' "$1"
}

if [ "${1:-}" = "--one" ]; then
    one_run "$2" "$3"
    exit 0
fi

RUNS=${1:-5}
PHASE=${2:-20}
OUT=${OUT:-$tools/results-$(date +%Y%m%d-%H%M%S)}
export BUILD NEBRIX OUT PHASE
read -r -a games <<<"${GAMES:-chromium-bsu nebrix}"
build_tools
mkdir -p "$OUT"
results=$OUT/results.txt
: >"$results"
for run in $(seq "$RUNS"); do
    order=("${games[@]}")
    if [ $((run % 2)) = 0 ]; then
        order=()
        for ((i = ${#games[@]} - 1; i >= 0; i--)); do order+=("${games[i]}"); done
    fi
    for game in "${order[@]}"; do
        xvfb-run -a -s "-screen 0 1280x1024x24" "$here/compare.sh" --one "$game" "$run" \
            2>>"$OUT/xvfb.log" | tee -a "$results"
    done
done
echo
summarise "$results" | tee "$OUT/summary.txt"
echo "results in $OUT"
