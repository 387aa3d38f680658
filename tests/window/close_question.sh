# Closing the window: at once with nothing unsaved; after a change, only once the user
# answers "Ano" to the system's question, while "Ne" keeps the program as it was.
source "$(dirname "$0")/lib.sh"

gone() { ! window_shown "$1"; }

start_display

# Nothing changed on the document page: closing ends the program at once.
start_app "$WORK_DIR" "$BUILD_DIR/tovra"
window=$(wait_for_window tovra)
send_keys "$window" x Return   # "Novy"
close_window "$window"
expect_exit 0

# The axis colour changed on the colour page.
start_app "$WORK_DIR" "$BUILD_DIR/tovra"
window=$(wait_for_window tovra)
send_keys "$window" x Return Right Right Return Right Return
expect_still_running "$window" "$WORK_DIR/tovra001.png"
close_window "$window"
question=$(wait_for_dialog_of "$window")
send_keys "$question" Escape   # "Ne"
wait_until "$WAIT_SECONDS" "the question stays after Ne" gone "$question"
expect_still_running "$window" "$WORK_DIR/tovra001.png"

close_window "$window"
question=$(wait_for_dialog_of "$window")
send_keys "$question" Return   # "Ano"
expect_exit 0
[ ! -s "$WORK_DIR/app.err" ] || fail "printed $(cat "$WORK_DIR/app.err")"
echo "close question window test passed"
