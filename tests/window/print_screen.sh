# Print Screen on a drawn chart writes the screen as tovra-render writes it, byte for
# byte, to tovra001.png and then tovra002.png in the current folder, Shift+Print Screen
# the paper version as tovra-render --paper writes it to tovra003.png, and both leave the
# screen and the program as they were.
source "$(dirname "$0")/lib.sh"

cp "$SOURCE_DIR/examples/krivky.tov" "$WORK_DIR/"
expected="$WORK_DIR/expected.png"
(cd "$WORK_DIR" && "$BUILD_DIR/tovra-render" krivky.tov expected.png) || fail "tovra-render failed"
paper="$WORK_DIR/paper.png"
(cd "$WORK_DIR" && "$BUILD_DIR/tovra-render" --paper krivky.tov paper.png) || fail "tovra-render --paper failed"

start_display
start_app "$WORK_DIR" "$BUILD_DIR/tovra"
window=$(wait_for_window tovra)
send_keys "$window" Right Return   # past the title screen with "Otevrit" highlighted
type_text "$window" "krivky"
send_keys "$window" Return Right Right Right Right Right Return   # "Vytvorit"
expect_window_shows "$window" "$expected"

same_file() { [ -f "$1" ] && cmp -s "$1" "$2"; }
send_keys "$window" Print
wait_until 20 "Print Screen wrote no tovra001.png equal to tovra-render's picture" \
    same_file "$WORK_DIR/tovra001.png" "$expected"
send_keys "$window" Print
wait_until 20 "a second Print Screen wrote no tovra002.png equal to tovra-render's picture" \
    same_file "$WORK_DIR/tovra002.png" "$expected"
send_keys "$window" shift+Print
wait_until 20 "Shift+Print Screen wrote no tovra003.png equal to tovra-render --paper's picture" \
    same_file "$WORK_DIR/tovra003.png" "$paper"

# The chart is still there, waiting for its key: Print Screen was no key to it.
expect_window_shows "$window" "$expected"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
[ ! -s "$WORK_DIR/app.err" ] || fail "printed $(cat "$WORK_DIR/app.err")"
close_window "$window"
expect_exit 0
echo "print screen window test passed"
