#!/usr/bin/env bash
# Whole-process benchmark of nebrix beside chromium-bsu and two floors, all run the same way under
# Xvfb on Mesa's software renderer, each figure printed beside its goal.
#
# How to run:
#   apt-get install chromium-bsu xvfb xauth xdotool x11-apps imagemagick libx11-dev libxext-dev
#                   (and the project's own build dependencies: libsdl2-dev, libgles-dev, libopenal-dev)
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DNEBRIX_TESTS=OFF -DNEBRIX_BENCH=OFF
#   cmake --build build-release --target nebrix -j4
#   bench/process/compare.sh [runs=3] [play_seconds=20] [menu_seconds=10] [start_runs=6]
# With the defaults it takes about eight minutes.
# Environment (all optional):
#   BUILD=<dir>     build folder holding bin/nebrix; the probe tools are built into BUILD/bench-process
#                   (default: build-release beside this repository's root)
#   NEBRIX=<path>   the nebrix executable (default BUILD/bin/nebrix)
#   NEBRIX_REF=<path>  another nebrix (say, a build of the previous commit): with "nebrix_ref" in
#                   GAMES it runs alongside, so that a change is judged before and after in one run
#   OUT=<dir>       results, logs and screenshots (default BUILD/bench-process/results-<time>)
#   GAMES="chromium-bsu nebrix baseline sprite_floor"   which programs, in the order of the
#                   first run; both floors are baseline_window.c on SDL + GL ES 2 + OpenAL.
#                   "baseline" is its empty window: the floor of the stack, what the libraries
#                   alone cost. "sprite_floor" (--sprite) also compiles one textured-quad shader
#                   and draws one texture each frame, the least a sprite game can draw: llvmpipe
#                   spends about 20 MB on a first shader and texture, which every GL ES 2 sprite
#                   game pays, so peak memory is judged above it. chromium-bsu is left out (with
#                   a note) when it is not installed.
#
# Each run starts each program on a fresh Xvfb (-screen 0 1280x1024x24), 800x600 windowed, with
# ALSOFT_DRIVERS=null, LIBGL_ALWAYS_SOFTWARE=1 and an empty HOME; the programs alternate in order
# from run to run. Per program and run:
#   first_frame_s  fork+exec to the first grab of the window that is not all black
#                  (frame_probe; its resolution, the grab period, is logged as poll_mean_ms)
#   present_s      fork+exec to the first SDL_GL_SwapWindow return, for comparison
#   menu / game    after a settle time, utime+stime of the process over the phase, per second
#                  (cpu_s), frames per second (fps), CPU per frame (cpu_ms_frame) and the 99th
#                  percentile of the interval between two presents (p99_ms, 0.1 ms bins);
#                  frames are SDL_GL_SwapWindow calls counted by the preloaded swap_counter.so;
#                  the program's first thread alone (main_cpu_s: logic, GL calls, frame pacing;
#                  the rest is mostly llvmpipe's rasteriser threads) and the X server's own CPU
#                  per second over the same window (xvfb_cpu_s)
#   hwm_mb         VmHWM (peak resident) at the end; anon_mb / file_mb split the resident set
#                  at the end into heap and mapped files (shared libraries such as llvmpipe's)
# Start-up is noisier than the rest, so start_runs more starts of nebrix (and nebrix_ref) and
# the empty floor, alternating, add first frames only.
# A game is started by its own controls: nebrix by a click on "Start Game" at (400, 200) and
# Left Ctrl held; chromium-bsu by Return on its menu and its fire button (left mouse) held.
# Settle times: 2 s on the menu, 3 s after the start. Nobody steers, so chromium-bsu loses its
# fighters late in the game phase and shows "loser" over its still running play field.
# At the end: medians per program, then the goals: start-up above the empty floor, peak memory
# above the sprite floor (and, for reference, above the empty one), CPU per second against
# chromium-bsu (and the empty floor), the frame rate and p99 frame interval.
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

# The 99th percentile, in ms, of the frame intervals counted between two copies of the counter
# file (see swap_counter.c: slot 4 on holds the histogram in 0.1 ms bins).
p99_ms() {
    paste <(od -An -tu8 -w8 -v "$1") <(od -An -tu8 -w8 -v "$2") | awk '
        NR > 3 { n[NR - 4] = $2 - $1; total += $2 - $1 }
        END {
            if (total == 0) { print 0; exit }
            for (i = 0; i in n; i++) {
                seen += n[i]
                if (seen >= 0.99 * total) { printf "%.1f", (i + 1) / 10; exit }
            }
        }'
}

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

# Prints "cpu_s fps cpu_ms_frame xvfb_cpu_s main_cpu_s p99_ms" over one phase; main_cpu_s is
# the program's first thread alone (game logic, GL calls, pacing), the rest is mostly
# llvmpipe's rasteriser threads.
measure_phase() {
    local pid=$1 xpid=$2 swaps=$3 seconds=$4
    local c0 m0 x0 f0 t0 c1 m1 x1 f1 t1
    cp "$swaps" "$swaps.start"
    c0=$(cpu_ticks "$pid") m0=$(cpu_ticks "$pid/task/$pid") x0=$(cpu_ticks "$xpid")
    f0=$(frames "$swaps" 1) t0=$(now_ns)
    sleep "$seconds"
    c1=$(cpu_ticks "$pid") m1=$(cpu_ticks "$pid/task/$pid") x1=$(cpu_ticks "$xpid")
    f1=$(frames "$swaps" 1) t1=$(now_ns)
    cp "$swaps" "$swaps.end"
    awk -v c="$((c1 - c0))" -v m="$((m1 - m0))" -v x="$((x1 - x0))" -v f="$((f1 - f0))" \
        -v t="$((t1 - t0))" -v hz="$tick" -v p99="$(p99_ms "$swaps.start" "$swaps.end")" 'BEGIN {
            wall = t / 1e9
            printf "%.3f %.1f %.2f %.3f %.3f %s", c / hz / wall, f / wall,
                   (f > 0 ? c / hz * 1000 / f : 0), x / hz / wall, m / hz / wall, p99 }'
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

# One game, one run, inside an Xvfb made by xvfb-run: prints one line of key=value. With a
# third argument "start", only the first frame is timed.
one_run() {
    local game=$1 run=$2 dir=$OUT/$1-$2 only=${3:-}
    local title cmd
    case $game in
        nebrix) title=Nebrix cmd=("$NEBRIX") ;;
        nebrix_ref) title=Nebrix cmd=("$NEBRIX_REF") ;;
        chromium-bsu) title="Chromium B.S.U." cmd=(/usr/games/chromium-bsu -w -v 2) ;;
        baseline) title=Baseline cmd=("$tools/baseline_window") ;;
        sprite_floor) title="Sprite floor" cmd=("$tools/baseline_window" --sprite) ;;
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
    if [ "$only" = start ]; then
        stop_game "$pid"
        echo "game=$game run=$run load=$load first_frame_s=$first_frame_s present_s=$present_s"
        return 0
    fi

    sleep "$settle_menu"
    local menu
    menu=$(measure_phase "$pid" "$xpid" "$dir/swaps" "$MENU_PHASE")
    shot "$dir/menu.png"

    xdotool mousemove --window "$wid" 400 300
    case $game in
        nebrix | nebrix_ref)
            xdotool mousemove --window "$wid" 400 200 click 1
            xdotool keydown Control_L
            ;;
        chromium-bsu)
            xdotool key Return
            sleep 0.5
            xdotool mousemove --window "$wid" 400 500 mousedown 1
            ;;
        baseline | sprite_floor) ;;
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

    local cpu fps per_frame xvfb main p99
    read -r cpu fps per_frame xvfb main p99 <<<"$menu"
    local menu_fields="menu_cpu_s=$cpu menu_fps=$fps menu_p99_ms=$p99 menu_cpu_ms_frame=$per_frame"
    menu_fields+=" menu_main_cpu_s=$main menu_xvfb_cpu_s=$xvfb"
    read -r cpu fps per_frame xvfb main p99 <<<"$play"
    local game_fields="game_cpu_s=$cpu game_fps=$fps game_p99_ms=$p99 game_cpu_ms_frame=$per_frame"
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

# Medians per program of every numeric field, then each goal with its figure.
summarise() {
    awk '
        function median(list,   n, a, i, j, t) {
            n = split(list, a, " ")
            for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) {
                t = a[j]; a[j] = a[j - 1]; a[j - 1] = t
            }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        function goal(name, value, unit, aim, met) {
            printf "%-34s %9.3f %-4s %-22s %s\n", name, value, unit, aim, met ? "met" : "NOT met"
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
            split("first_frame_s present_s poll_mean_ms menu_cpu_s menu_fps menu_p99_ms " \
                  "menu_cpu_ms_frame menu_main_cpu_s menu_xvfb_cpu_s game_cpu_s game_fps " \
                  "game_p99_ms game_cpu_ms_frame game_main_cpu_s game_xvfb_cpu_s " \
                  "hwm_mb anon_mb file_mb threads load", order, " ")
            n = 0
            split("chromium-bsu nebrix_ref nebrix baseline sprite_floor", known, " ")
            for (k = 1; k in known; k++) if (known[k] in games) glist[++n] = known[k]
            printf "%-18s", "median"
            for (i = 1; i <= n; i++) printf " %14s", glist[i]
            printf "\n"
            for (k = 1; k in order; k++) {
                key = order[k]
                if (!(key in keys)) continue
                printf "%-18s", key
                for (i = 1; i <= n; i++) {
                    g = glist[i]
                    m[g, key] = (g, key) in vals ? median(vals[g, key]) : 0
                    printf " %14.3f", m[g, key]
                }
                printf "\n"
            }
            split("nebrix_ref nebrix", ours, " ")
            for (o = 1; o in ours; o++) {
                g = ours[o]
                if (!(g in games)) continue
                printf "\n%s: figure and goal\n", g
                if ("baseline" in games) {
                    d = m[g, "first_frame_s"] - m["baseline", "first_frame_s"]
                    goal("start-up above the empty floor", d, "s", "(<= 0.08)", d <= 0.08)
                }
                if ("sprite_floor" in games) {
                    d = m[g, "hwm_mb"] - m["sprite_floor", "hwm_mb"]
                    goal("peak RSS above the sprite floor", d, "MB", "(<= 5)", d <= 5)
                }
                if ("baseline" in games) {
                    printf "%-34s %9.3f %-4s (reference)\n", "peak RSS above the empty floor", \
                           m[g, "hwm_mb"] - m["baseline", "hwm_mb"], "MB"
                    printf "%-34s %9.3f %-4s (empty floor %.3f)\n", "menu CPU per second", \
                           m[g, "menu_cpu_s"], "s/s", m["baseline", "menu_cpu_s"]
                }
                if ("chromium-bsu" in games) {
                    r = m[g, "menu_cpu_s"] / m["chromium-bsu", "menu_cpu_s"]
                    goal("menu CPU/s / chromium-bsu", r, "", "(<= 0.3)", r <= 0.3)
                    r = m[g, "game_cpu_s"] / m["chromium-bsu", "game_cpu_s"]
                    goal("play CPU/s / chromium-bsu", r, "", "(<= 0.3)", r <= 0.3)
                }
                f = m[g, "game_fps"]
                goal("play fps", f, "fps", "(60.0 +- 0.5)", f >= 59.5 && f <= 60.5)
                p = m[g, "game_p99_ms"]
                goal("play p99 frame interval", p, "ms", "(< 20)", p < 20)
                printf "%-34s %9.1f %-4s p99 %.1f ms\n", "menu fps", m[g, "menu_fps"], "fps", \
                       m[g, "menu_p99_ms"]
            }
        }' "$1"
}

if [ "${1:-}" = "--one" ]; then
    one_run "$2" "$3" "${4:-}"
    exit 0
fi

RUNS=${1:-3}
PHASE=${2:-20}
MENU_PHASE=${3:-10}
START_RUNS=${4:-6}
OUT=${OUT:-$tools/results-$(date +%Y%m%d-%H%M%S)}
NEBRIX_REF=${NEBRIX_REF:-}
export BUILD NEBRIX NEBRIX_REF OUT PHASE MENU_PHASE
read -r -a games <<<"${GAMES:-chromium-bsu nebrix baseline sprite_floor}"
if [[ " ${games[*]} " == *" chromium-bsu "* ]] && [ ! -x /usr/games/chromium-bsu ]; then
    echo "chromium-bsu is not installed (apt-get install chromium-bsu): measured without it" >&2
    read -r -a games <<<"$(echo " ${games[*]} " | sed 's/ chromium-bsu / /')"
fi
build_tools
mkdir -p "$OUT"
results=$OUT/results.txt
: >"$results"

# run_alternating <runs> <run prefix> <mode> <program>...: each run starts every program once on
# its own Xvfb, in the given order on odd runs and reversed on even ones.
run_alternating() {
    local runs=$1 prefix=$2 mode=$3
    shift 3
    local programs=("$@") order run game i
    for run in $(seq "$runs"); do
        order=("${programs[@]}")
        if [ $((run % 2)) = 0 ]; then
            order=()
            for ((i = ${#programs[@]} - 1; i >= 0; i--)); do order+=("${programs[i]}"); done
        fi
        for game in "${order[@]}"; do
            xvfb-run -a -s "-screen 0 1280x1024x24" "$here/compare.sh" --one "$game" \
                "$prefix$run" "$mode" 2>>"$OUT/xvfb.log" | tee -a "$results"
        done
    done
}

run_alternating "$RUNS" "" all "${games[@]}"
# More first frames of ours and the empty floor only: start-up is judged against that floor.
starters=()
for game in "${games[@]}"; do
    case $game in chromium-bsu | sprite_floor) ;; *) starters+=("$game") ;; esac
done
run_alternating "$START_RUNS" s start "${starters[@]}"
echo
summarise "$results" | tee "$OUT/summary.txt"
echo "results in $OUT"
