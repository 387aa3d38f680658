# Alt+Enter on a bare X display, without a window manager to carry out the full-screen
# request: the window takes the whole display, the picture is scaled and centred for
# the window's real size, and a second Alt+Enter brings the window and its picture
# back. Neither key reaches the program.
source "$(dirname "$0")/lib.sh"

expected="$WORK_DIR/expected.png"
"$BUILD_DIR/tests/window/expected_curvedemo" "$expected" || fail "no expected picture"

geometry() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }

# Whether window $1 shows the 640 x 480 picture $2 at the largest whole scale that fits
# its real size, centred on black.
shows_fitted() {
    local size width height
    size=$(geometry "$1")
    width=${size%x*}
    height=${size#*x}
    local scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
    [ "$scale" -ge 1 ] || return 1
    /usr/bin/convert -size "${width}x${height}" xc:black \
        \( "$2" -sample "$((640 * scale))x$((480 * scale))!" \) \
        -geometry "+$(((width - 640 * scale) / 2))+$(((height - 480 * scale) / 2))" \
        -composite "$WORK_DIR/fitted.png"
    import -window "$1" "$WORK_DIR/raw-shot.png"
    same_pixels "$WORK_DIR/raw-shot.png" "$WORK_DIR/fitted.png"
}

is_size() { [ "$(geometry "$1")" = "$2" ]; }

start_display
start_app "$WORK_DIR" "$BUILD_DIR/curvedemo"
window=$(wait_for_window curvedemo)
expect_window_shows "$window" "$expected"

send_keys "$window" alt+Return
wait_until 20 "full screen: the window is $(geometry "$window"), not the display's 1600x1200" \
    is_size "$window" 1600x1200
wait_until 20 "full screen: the picture is not placed for the window's size" \
    shows_fitted "$window" "$expected"

send_keys "$window" alt+Return
wait_until 20 "back from full screen: the window is $(geometry "$window"), not 1280x960" \
    is_size "$window" 1280x960
wait_until 20 "back from full screen: the picture is not placed for the window's size" \
    shows_fitted "$window" "$expected"

# Enter would have ended curvedemo; Alt+Enter gave the program nothing.
kill -0 "$APP_PID" 2>/dev/null || fail "Alt+Enter reached the program"
send_keys "$window" Return
expect_exit 0
echo "full screen window test passed"
