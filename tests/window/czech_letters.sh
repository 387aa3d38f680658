# Czech letters typed on a real keyboard: the title "Teplota č ř ů ě ž €" is saved as
# "Teplota c r u e z EUR" (the code page lacks the letters, so they lose their
# diacritics, and the euro sign is spelled out), and the file name "grafč" is saved as
# grafc.tov.
source "$(dirname "$0")/lib.sh"

start_display
"$BUILD_DIR/tests/window/bind_keys" ccaron rcaron uring ecaron zcaron EuroSign ||
    fail "could not bind the Czech letters to keys"
start_app "$WORK_DIR" "$BUILD_DIR/tovra"
window=$(wait_for_window tovra)

send_keys "$window" space Return               # past the title screen; "Novy"
send_keys "$window" Right Right Right Return   # "Data": the layout page
send_keys "$window" Down Down Return           # "Nazev grafu": the text editor
type_text "$window" "Teplota č ř ů ě ž €"
send_keys "$window" Return Home Return          # kept; back to the document page
send_keys "$window" Right Return                # "Ulozit": the file-name prompt
type_text "$window" "grafč"
send_keys "$window" Return

saved="$WORK_DIR/grafc.tov"
complete() { [ -f "$saved" ] && [ "$(wc -l <"$saved")" -eq 469 ]; }
wait_until 20 "grafc.tov was not saved: $(ls "$WORK_DIR")" complete
grep -qx $'Teplota c r u e z EUR\r' "$saved" || fail "the title is not saved as 'Teplota c r u e z EUR'"

close_window "$window"
expect_exit 0
echo "czech letters window test passed"
