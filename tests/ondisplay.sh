#!/usr/bin/env bash
# Runs one command on a display server of its own, as users run the program, and stops the
# server afterwards whatever the command's outcome:
#   ondisplay.sh x11 SCALE COMMAND...      Xvfb with a window manager, Qt's xcb platform, the
#                                          given QT_SCALE_FACTOR
#   ondisplay.sh wayland SCALE COMMAND...  a headless compositor at the given output scale, Qt's
#                                          wayland platform
# NIVOLA_SCREEN=1366x768 gives the screen another logical size.
# Exits 77 (a skipped test for ctest) when the server is not installed.
set -uo pipefail
kind=${1:?usage: ondisplay.sh x11|wayland SCALE COMMAND...}
scale=${2:?usage: ondisplay.sh x11|wayland SCALE COMMAND...}
shift 2

pids=()
runtime=
stop() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    [ -n "$runtime" ] && rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Waits up to ten seconds for a path to appear.
wait_for() {
    local i
    for i in $(seq 100); do
        [ -e "$1" ] && return 0
        sleep 0.1
    done
    echo "ondisplay: $2 did not start" >&2
    return 1
}

# A screen of 1920 × 1200 logical pixels at every scale, as a high-density laptop's, unless
# NIVOLA_SCREEN gives another logical size (WIDTHxHEIGHT).
logical=${NIVOLA_SCREEN:-1920x1200}
width=$(awk "BEGIN { print int(${logical%x*} * $scale) }")
height=$(awk "BEGIN { print int(${logical#*x} * $scale) }")

runtime=$(mktemp -d "${TMPDIR:-/tmp}/nivola-display.XXXXXX")
chmod 700 "$runtime"

case "$kind" in
x11)
    command -v Xvfb >/dev/null && command -v openbox >/dev/null \
        || { echo "ondisplay: Xvfb or openbox is not installed" >&2; exit 77; }
    # -displayfd picks a free display number and says which.
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$runtime/display" 2>/dev/null &
    pids+=($!)
    for i in $(seq 100); do
        [ -s "$runtime/display" ] && break
        sleep 0.1
    done
    [ -s "$runtime/display" ] || { echo "ondisplay: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(tr -d '\n' <"$runtime/display")"
    export QT_SCALE_FACTOR="$scale"
    openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
    pids+=($!)
    # The window manager has taken over once it names itself on the root window.
    for i in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    ;;
wayland)
    command -v weston >/dev/null || { echo "ondisplay: weston is not installed" >&2; exit 77; }
    export XDG_RUNTIME_DIR="$runtime"
    weston --backend=headless-backend.so --socket=nivola-wayland --scale="$scale" \
        --width="$width" --height="$height" --idle-time=0 >"$runtime/weston.log" 2>&1 &
    pids+=($!)
    wait_for "$runtime/nivola-wayland" weston || { cat "$runtime/weston.log" >&2; exit 1; }
    export WAYLAND_DISPLAY=nivola-wayland
    export QT_QPA_PLATFORM=wayland
    # The headless compositor has no seat, and Qt's text-input context then crashes when the
    # focus leaves a text field (it commits through an input device that is not there); a real
    # session always has a seat. No input method is used here.
    export QT_IM_MODULE=none
    unset DISPLAY QT_SCALE_FACTOR
    ;;
*)
    echo "ondisplay: unknown display kind $kind" >&2
    exit 2
    ;;
esac

"$@"
