# Closing the window: at once with nothing unsaved; after a change, only once the user
# answers "Ano" to the system's question, while "Ne" keeps the program as it was.
source "$(dirname "$0")/lib.sh"

# Whether X window $1 is shown.
shown() { grep -q 'Map State: IsViewable' <<<"$(xwininfo -id "$1" 2>/dev/null)"; }
gone() { ! shown "$1"; }

# Prints the id of the shown dialog that belongs to window $1 (its WM_TRANSIENT_FOR): the
# question box, waiting for it to appear.
wait_for_question() {
    local owner end=$((SECONDS + WAIT_SECONDS)) id
    owner=$(printf '0x%x' "$1")
    while :; do
        for id in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }'); do
            if grep -q "# $owner\$" <<<"$(xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null)" && shown "$id"; then
                echo "$id"
                return 0
            fi
        done
        [ "$SECONDS" -lt "$end" ] || fail "no question after closing with unsaved changes"
        sleep 0.1
    done
}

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
question=$(wait_for_question "$window")
send_keys "$question" Escape   # "Ne"
wait_until "$WAIT_SECONDS" "the question stays after Ne" gone "$question"
expect_still_running "$window" "$WORK_DIR/tovra001.png"

close_window "$window"
question=$(wait_for_question "$window")
send_keys "$question" Return   # "Ano"
expect_exit 0
[ ! -s "$WORK_DIR/app.err" ] || fail "printed $(cat "$WORK_DIR/app.err")"
echo "close question window test passed"
