# tovra worked with the mouse in a real window: clicks on the title screen, "Novy" and
# "Vytvorit" draw the chart tovra-render draws; the pointer's chart values in the title,
# letterboxed and in full screen; a click ends the chart; the wheel changes number icons; clicks open the
# table and move its cursor; a right click leaves it. Each screen is compared with the
# one the keys the pointer stands for give.
source "$(dirname "$0")/lib.sh"

light_red="255 85 85"
light_blue="85 85 255"
brown="170 85 0"

# Key codes in hex, for expected_screen.
title=78 enter=0d right="0 4d" down="0 50" plus=2b times=2a

# The screen the keys show, written to $1.
expect_keys_screen() {
    local picture=$1
    shift
    (cd "$WORK_DIR" && "$BUILD_DIR/tests/window/expected_screen" "$picture" "$@") ||
        fail "expected_screen failed"
}

# The window at scale 2 from its top left corner: picture pixel (x, y) is window pixel
# (2x, 2y). Pointer button or wheel $3 (1 left, 3 right, 4 wheel up) at picture pixel.
point_at() {
    xdotool mousemove --window "$window" $((2 * $1)) $((2 * $2)) click "${3:-1}"
}

title_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }

# The pointer moved to window pixel ($1, $2), whether the title then is $3. Moved again
# on every try: a window that has just changed its size may take the first move before it
# places the picture anew.
pointer_title_is() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    title_is "$3"
}

(cd "$WORK_DIR" && "$BUILD_DIR/tovra-render" "$SOURCE_DIR/examples/default.tov" chart.png) ||
    fail "tovra-render failed"

start_display
start_app "$WORK_DIR" "$BUILD_DIR/tovra"
window=$(wait_for_window tovra)
wait_for_pixel "$window" 5 100 "$brown"   # the title screen

point_at 320 240                     # anywhere on the title screen
wait_for_pixel "$window" 64 32 "$light_red"
point_at 64 64                       # "Novy"
wait_for_pixel "$window" 544 32 "$light_blue"
point_at 544 64                      # "Vytvorit"
expect_window_shows "$window" "$WORK_DIR/chart.png"

# Letterboxed: the pointer over picture pixel (368, 216), two marks right and one up.
expect_letterboxed_after_resize "$window" 1600 1000 "$WORK_DIR/chart.png" 2
wait_until 10 "the title shows no chart values: '$(xdotool getwindowname "$window")'" \
    pointer_title_is $((160 + 2 * 368)) $((20 + 2 * 216)) "tovra  x = 2,00  y = 1,00"
# Full screen on the 1600 x 1200 display: scale 2 from (160, 120); one mark left, half
# a mark down.
is_size() { [ "$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')" = "$1" ]; }
send_keys "$window" alt+Return
wait_until 20 "full screen: the window is not the display's size" is_size 1600x1200
wait_until 10 "full screen: the title shows '$(xdotool getwindowname "$window")'" \
    pointer_title_is $((160 + 2 * 296)) $((120 + 2 * 252)) "tovra  x = -1,00  y = -0,50"
send_keys "$window" alt+Return
wait_until 20 "the window did not come back from full screen" is_size 1600x1000
xdotool windowsize "$window" 1280 960
xdotool mousemove --window "$window" 10 10 click 1   # ends the chart
expect_keys_screen page.png $title $enter $right $right $right $right $right $enter $enter
expect_window_shows "$window" "$WORK_DIR/page.png"
wait_until 10 "the title keeps the chart values" title_is "tovra"

# "Data", then the wheel up over "Sirka X+" and, with Shift, over "Jednotka X+".
point_at 352 64
wait_for_pixel "$window" 544 320 "$light_blue"   # the layout page's last icon
layout_keys=($title $enter $right $right $right $enter $right $plus $right $right $right $right $times)
expect_keys_screen wheel.png "${layout_keys[@]}"
point_at 160 64 4
# Shift stays down until the wheel has been served: SDL reads it when the wheel event is
# handled, and a release already taken in by then would count.
xdotool keydown shift
point_at 544 64 4
expect_window_shows "$window" "$WORK_DIR/wheel.png"
xdotool keyup shift

# "DATA", "Tabulka", then the cell of point 4, column Y.
point_at 544 352
point_at 256 352
point_at 430 218
expect_keys_screen table.png "${layout_keys[@]}" $down $down $down $enter \
    $down $down $down $right $right $enter $right $down $down $down
expect_window_shows "$window" "$WORK_DIR/table.png"

# A right click is Esc: back on the curve page, "Tabulka" still highlighted.
point_at 320 400 3
wait_for_pixel "$window" 224 320 "$light_red"

# The wheel changed the document, so closing asks first; "Ano" closes.
close_window "$window"
send_keys "$(wait_for_dialog_of "$window")" Return
expect_exit 0
echo "pointer window test passed"
