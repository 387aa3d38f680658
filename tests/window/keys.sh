# The real keyboard path: X key events through SDL to the program's codes, with the
# keypad under NumLock on and off.
source "$(dirname "$0")/lib.sh"

start_display
set_numlock off
start_app "$WORK_DIR" "$BUILD_DIR/tests/window/key_codes"
window=$(wait_for_window keycodes)
xdotool windowfocus --sync "$window"

type_text "$window" "aZ 5+"
send_keys "$window" Return KP_Enter BackSpace Tab Up Down Left Right Home End Prior Next Delete F1 F2 F4 F10
send_keys "$window" KP_Add KP_Subtract KP_Multiply KP_Divide KP_Begin KP_Up KP_Home KP_Page_Down KP_Delete
set_numlock on
send_keys "$window" KP_Add KP_Subtract KP_Multiply KP_Divide KP_5 KP_8 KP_0
type_text "$window" "é°"
send_keys "$window" Escape
expect_exit 0

expected=(
    97 90 32 53 43                       # typed text
    13 13 8 9                            # Enter, keypad Enter, Backspace, Tab
    0 72 0 80 0 75 0 77 0 71 0 79 0 73 0 81 0 83   # cursor block
    0 59 0 60 0 62 0 68                  # F1 F2 F4 F10
    43 45 42 47 53                       # keypad operators and 5, NumLock off
    0 72 0 71 0 81 0 83                  # keypad as cursor block
    43 45 42 47 53 56 48                 # NumLock on: the same operators, then digits
    130 248                              # e acute and the degree sign in code page 437
    27
)
printf '%s\n' "${expected[@]}" >"$WORK_DIR/expected-codes"
if ! diff "$WORK_DIR/expected-codes" "$WORK_DIR/app.out" >"$WORK_DIR/codes.diff"; then
    cat "$WORK_DIR/codes.diff" >&2
    fail "key codes differ"
fi
echo "keys window test passed"
