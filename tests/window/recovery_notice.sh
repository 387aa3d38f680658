# A document beside which a stopped save left the old one: opening it names that file in
# the system's dialog over the window as well as on the error output, and once the user
# closes the dialog the document is there as it is.
source "$(dirname "$0")/lib.sh"

gone() { ! window_shown "$1"; }

start_display
cp "$SOURCE_DIR/examples/krivky.tov" "$WORK_DIR/"
cp "$SOURCE_DIR/examples/mereni.tov" "$WORK_DIR/.krivky.tov.recovery"
(cd "$WORK_DIR" && "$BUILD_DIR/tovra-render" krivky.tov chart.png 2>/dev/null) || fail "tovra-render failed"

start_app "$WORK_DIR" "$BUILD_DIR/tovra" krivky.tov
window=$(wait_for_window tovra)
send_keys "$window" x   # past the title screen
notice=$(wait_for_dialog_of "$window")
grep -q '"tovra"' <<<"$(xprop -id "$notice" WM_NAME)" || fail "the dialog is titled $(xprop -id "$notice" WM_NAME)"
send_keys "$notice" Return
wait_until "$WAIT_SECONDS" "the dialog stays after Enter" gone "$notice"
expected="tovra: krivky.tov: the document as it was before an interrupted save is in $WORK_DIR/.krivky.tov.recovery"
[ "$(cat "$WORK_DIR/app.err")" = "$expected" ] || fail "the error output holds $(cat "$WORK_DIR/app.err")"

send_keys "$window" Right Right Right Right Right Return   # the document page: "Vytvorit"
expect_window_shows "$window" "$WORK_DIR/chart.png"
send_keys "$window" x
close_window "$window"
expect_exit 0
cmp -s "$WORK_DIR/.krivky.tov.recovery" "$SOURCE_DIR/examples/mereni.tov" || fail "the recovery file changed"
echo "recovery notice window test passed"
