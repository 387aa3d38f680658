# A document with a bad line: the report appears on the window's text screen, not only
# on the terminal, and the window stays until a key; the exit code is still 2.
source "$(dirname "$0")/lib.sh"

sed '1s/^[^\r]*/abc/' "$SOURCE_DIR/examples/default.tov" >"$WORK_DIR/bad.tov"
(cd "$WORK_DIR" && "$BUILD_DIR/tests/window/expected_text_screen" cursor-on.png cursor-off.png) ||
    fail "no expected text screen"

start_display
start_app "$WORK_DIR" "$BUILD_DIR/tovra"
window=$(wait_for_window tovra)
send_keys "$window" Right Return   # past the title screen with "Otevrit" highlighted
type_text "$window" "bad"
send_keys "$window" Return

wait_until 20 "the window does not show the report on the text screen" \
    window_shows_one_of "$window" "$WORK_DIR/cursor-on.png" "$WORK_DIR/cursor-off.png"
grep -q "Spatna polozka v souboru TOV na 1. radku" "$WORK_DIR/app.out" ||
    fail "the report is not on the terminal: $(cat "$WORK_DIR/app.out")"
# The report stays for the user to read, whatever reaches the window but a key.
expect_still_running "$window" "$WORK_DIR/tovra001.png"
window_shows_one_of "$window" "$WORK_DIR/cursor-on.png" "$WORK_DIR/cursor-off.png" ||
    fail "the text screen did not stay"

send_keys "$window" space
expect_exit 2

# Closing the window ends the wait too, with the same exit code.
start_app "$WORK_DIR" "$BUILD_DIR/tovra"
window=$(wait_for_window tovra)
send_keys "$window" Right Return
type_text "$window" "bad"
send_keys "$window" Return
wait_until 20 "the window does not show the report on the text screen" \
    window_shows_one_of "$window" "$WORK_DIR/cursor-on.png" "$WORK_DIR/cursor-off.png"
close_window "$window"
expect_exit 2
echo "text screen window test passed"
