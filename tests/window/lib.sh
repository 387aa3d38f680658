# Shared by the window tests: a private X server, a program's window, screenshots at the
# surface's size, pixel-exact comparison, keys, and the exit code. Source it with the
# build and source folders as $1 and $2; everything it starts is stopped on exit.
#
# Nothing here sleeps for a fixed time: every wait polls for what it needs until a
# deadline (WAIT_SECONDS, generous for a loaded machine), and a poll that fails on its
# way (an X error for a window that went away meanwhile) only counts as "not yet".
set -Eeuo pipefail
WAIT_SECONDS=${WAIT_SECONDS:-30}
# A command that ends the test by failing says which one it was.
trap 'echo "FAIL: ${BASH_SOURCE[0]:-$0}:$LINENO: \"$BASH_COMMAND\" exited with $?" >&2' ERR

BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
WORK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tovra-window-XXXXXX")
XVFB_PID=
APP_PID=

window_cleanup() {
    # Killed outright: asked to end, a program holding unsaved changes would ask first.
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then kill -KILL "$APP_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$WORK_DIR"
}
trap window_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$WORK_DIR/app.err" ]; then
        echo "the program's error output:" >&2
        cat "$WORK_DIR/app.err" >&2
    fi
    exit 1
}

# Starts Xvfb on a free display, chosen by the server itself, and exports DISPLAY.
start_display() {
    local number_file="$WORK_DIR/display-number"
    : >"$number_file"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1600x1200x24 3>"$number_file" 2>"$WORK_DIR/xvfb.log" &
    XVFB_PID=$!
    local end=$((SECONDS + WAIT_SECONDS))
    while [ "$SECONDS" -lt "$end" ]; do
        if [ -s "$number_file" ]; then
            export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
            unset WAYLAND_DISPLAY SDL_VIDEODRIVER
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    cat "$WORK_DIR/xvfb.log" >&2
    fail "Xvfb did not start"
}

# Starts a program in the background in folder $1, its output in $WORK_DIR/app.out
# and app.err; the rest of the arguments are the command.
start_app() {
    local folder=$1
    shift
    (cd "$folder" && exec "$@") >"$WORK_DIR/app.out" 2>"$WORK_DIR/app.err" &
    APP_PID=$!
}

# Prints the id of the shown window of the program started last whose title is exactly
# $1, waiting for it to appear. Only that program's windows count, so that a window of
# one that has just ended is never taken.
wait_for_window() {
    local end=$((SECONDS + WAIT_SECONDS)) id
    while :; do
        id=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        [ "$SECONDS" -lt "$end" ] || fail "no window titled '$1'"
        sleep 0.1
    done
}

# Screenshot of window $1 scaled back to 640 x 480 by taking one pixel of each block,
# written to $2; false when none could be taken (the window is not shown yet).
screenshot() {
    import -window "$1" "$WORK_DIR/raw-shot.png" 2>/dev/null &&
        /usr/bin/convert "$WORK_DIR/raw-shot.png" -sample '640x480!' "$2"
}

# Whether two pictures have the same size and the same colour at every pixel.
same_pixels() {
    [ "$(identify -format '%wx%h' "$1")" = "$(identify -format '%wx%h' "$2")" ] || return 1
    /usr/bin/convert "$1" -alpha off -depth 8 rgb:"$WORK_DIR/a.rgb"
    /usr/bin/convert "$2" -alpha off -depth 8 rgb:"$WORK_DIR/b.rgb"
    cmp -s "$WORK_DIR/a.rgb" "$WORK_DIR/b.rgb"
}

# Waits until window $1 shows exactly the picture $2 (the program may still be drawing
# when the window appears); fails with the number of differing pixels otherwise.
expect_window_shows() {
    local shot="$WORK_DIR/shot.png"
    local end=$((SECONDS + WAIT_SECONDS))
    while [ "$SECONDS" -lt "$end" ]; do
        if screenshot "$1" "$shot" && same_pixels "$shot" "$2"; then return 0; fi
        sleep 0.2
    done
    local differing
    differing=$(compare -metric AE "$shot" "$2" null: 2>&1 || true)
    cp "$shot" "${TMPDIR:-/tmp}/tovra-window-last-shot.png" 2>/dev/null || true
    fail "window differs from $(basename "$2") in $differing pixels"
}

# Resizes window $1 to $2 x $3 and waits until window shows the 640 x 480 picture $4
# at scale $5, centred on black.
expect_letterboxed_after_resize() {
    local id=$1 width=$2 height=$3 picture=$4 scale=$5
    # At the screen's corner the whole window stays on the screen, where it can be seen.
    xdotool windowmove "$id" 0 0
    xdotool windowsize "$id" "$width" "$height"
    local left=$(((width - 640 * scale) / 2)) top=$(((height - 480 * scale) / 2))
    local framed="$WORK_DIR/framed.png"
    /usr/bin/convert -size "${width}x${height}" xc:black \
        \( "$picture" -sample "$((640 * scale))x$((480 * scale))!" \) \
        -geometry "+${left}+${top}" -composite "$framed"
    local end=$((SECONDS + WAIT_SECONDS))
    while [ "$SECONDS" -lt "$end" ]; do
        if import -window "$id" "$WORK_DIR/raw-shot.png" 2>/dev/null &&
            same_pixels "$WORK_DIR/raw-shot.png" "$framed"; then return 0; fi
        sleep 0.2
    done
    fail "at ${width}x${height} the window does not show the picture at scale $scale, centred"
}

# Gives window $1 the keyboard, waiting until it has it.
focus_window() {
    wait_until "$WAIT_SECONDS" "window $1 does not take the keyboard" \
        timeout 5 xdotool windowfocus --sync "$1"
}

# Gives window $1 the keyboard and types the xdotool key names that follow.
send_keys() {
    local id=$1
    shift
    focus_window "$id"
    xdotool key --delay 30 "$@" || fail "xdotool could not press $* in window $id"
}

# Types text into window $1 as a person would.
type_text() {
    focus_window "$1"
    xdotool type --delay 30 "$2" || fail "xdotool could not type '$2' in window $1"
}

# Whether X window $1 is shown.
window_shown() { grep -q 'Map State: IsViewable' <<<"$(xwininfo -id "$1" 2>/dev/null)"; }

# Prints the id of the shown dialog that belongs to window $1 (its WM_TRANSIENT_FOR), such
# as the question closing asks with unsaved changes, waiting for it to appear.
wait_for_dialog_of() {
    local owner end=$((SECONDS + WAIT_SECONDS)) id
    owner=$(printf '0x%x' "$1")
    while :; do
        for id in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }'); do
            if grep -q "# $owner\$" <<<"$(xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null)" && window_shown "$id"; then
                echo "$id"
                return 0
            fi
        done
        [ "$SECONDS" -lt "$end" ] || fail "no dialog of window $1"
        sleep 0.1
    done
}

# Closes window $1 as its close button would.
close_window() {
    "$BUILD_DIR/tests/window/close_window" "$1" || fail "could not ask window $1 to close"
}

# Shows that the program started last still runs and has served every event sent to
# window $1 so far: Print Screen, which no program sees as a key, writes the picture
# file $2 only once the events before it have been handled.
expect_still_running() {
    rm -f "$2"
    send_keys "$1" Print
    wait_until "$WAIT_SECONDS" "the program wrote no $(basename "$2") for Print Screen" test -s "$2"
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
    rm -f "$2"
}

# NumLock on or off for the keys that follow.
set_numlock() {
    numlockx "$1"
}

# Waits for the program to end and checks its exit code against $1.
expect_exit() {
    local end=$((SECONDS + WAIT_SECONDS))
    while kill -0 "$APP_PID" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do
        sleep 0.1
    done
    kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end"
    local code=0
    wait "$APP_PID" || code=$?
    APP_PID=
    [ "$code" -eq "$1" ] || fail "exit code $code, expected $1"
}

# Runs the command given until it succeeds, for at most $1 seconds; fails with the
# message $2 otherwise.
wait_until() {
    local seconds=$1 message=$2
    shift 2
    local end=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || fail "$message"
        sleep 0.1
    done
}

# Whether window $1 shows exactly one of the 640 x 480 pictures that follow.
window_shows_one_of() {
    local id=$1
    shift
    screenshot "$id" "$WORK_DIR/shot.png" || return 1
    local picture
    for picture in "$@"; do
        same_pixels "$WORK_DIR/shot.png" "$picture" && return 0
    done
    return 1
}

# The colour shown at (x, y) of a 640 x 480 picture, as "r g b".
pixel_at() {
    /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 rgb:- | od -An -tu1 | tr -s ' ' | sed 's/^ //;s/ $//'
}

# Polls window $1 until pixel ($2, $3) shows colour $4; leaves the screenshot in $shot.
shot="$WORK_DIR/tovra-shot.png"
wait_for_pixel() {
    local end=$((SECONDS + WAIT_SECONDS))
    while [ "$SECONDS" -lt "$end" ]; do
        screenshot "$1" "$shot" && [ "$(pixel_at "$shot" "$2" "$3")" = "$4" ] && return 0
        sleep 0.2
    done
    fail "pixel ($2, $3) is $(pixel_at "$shot" "$2" "$3"), expected $4"
}
