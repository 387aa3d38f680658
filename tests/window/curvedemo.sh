# curvedemo in a real window: its picture, keys typed before Enter, exit code 0; and
# without a display, exit code 1 and nothing printed.
source "$(dirname "$0")/lib.sh"

demo="$BUILD_DIR/curvedemo"
expected="$WORK_DIR/expected.png"
"$BUILD_DIR/tests/window/expected_curvedemo" "$expected" || fail "no expected picture"

# No display at all.
code=0
(cd "$WORK_DIR" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$demo") \
    >"$WORK_DIR/nodisplay.out" 2>"$WORK_DIR/nodisplay.err" || code=$?
[ "$code" -eq 1 ] || fail "without a display: exit code $code, expected 1"
[ ! -s "$WORK_DIR/nodisplay.out" ] || fail "without a display: printed $(cat "$WORK_DIR/nodisplay.out")"
[ ! -s "$WORK_DIR/nodisplay.err" ] || fail "without a display: printed $(cat "$WORK_DIR/nodisplay.err")"

start_display
start_app "$WORK_DIR" "$demo"
window=$(wait_for_window curvedemo)

size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$size" = "1280x960" ] || fail "window is $size, expected 1280x960 (640 x 480 at twice the size)"

expect_window_shows "$window" "$expected"

# Keys before Enter only form the line that is read; the program is still there.
type_text "$window" "abc 12"
send_keys "$window" Left BackSpace
expect_still_running "$window" "$WORK_DIR/curvedemo001.png"
expect_window_shows "$window" "$expected"

# Resized, the picture keeps its shape at the largest whole scale that fits.
expect_letterboxed_after_resize "$window" 1000 1000 "$expected" 1
expect_letterboxed_after_resize "$window" 1500 1000 "$expected" 2
expect_letterboxed_after_resize "$window" 1600 1200 "$expected" 2

send_keys "$window" Return
expect_exit 0
[ ! -s "$WORK_DIR/app.out" ] || fail "printed $(cat "$WORK_DIR/app.out")"

# Closing the window ends the program too, with exit code 0.
start_app "$WORK_DIR" "$demo"
window=$(wait_for_window curvedemo)
expect_window_shows "$window" "$expected"
close_window "$window"
expect_exit 0
echo "curvedemo window test passed"
