# tovra in a real window: the title screen, Right moving the start page's highlight to
# "Otevrit" (the title screen takes only the first half of the key), then End and Enter
# ending the program with exit code 0.
source "$(dirname "$0")/lib.sh"

light_red="255 85 85"
light_blue="85 85 255"
brown="170 85 0"
yellow="255 255 85"

# Checks the frame of start-page icon $2 in picture $1 for colour $3 on all four sides.
expect_frame() {
    local x=$((32 + 96 * $2)) y=32 point
    for point in "$((x + 32)) $y" "$((x + 32)) $((y + 64))" "$x $((y + 32))" "$((x + 64)) $((y + 32))"; do
        local shown
        shown=$(pixel_at "$1" $point)
        [ "$shown" = "$3" ] || fail "icon $2 frame at ($point) is $shown, expected $3"
    done
}

start_display
start_app "$WORK_DIR" "$BUILD_DIR/tovra"
window=$(wait_for_window tovra)

# The title screen: brown all over, the yellow name in the middle.
wait_for_pixel "$window" 5 100 "$brown"
count=$(/usr/bin/convert "$shot" -crop 600x120+20+180 -depth 8 rgb:- | od -An -v -tu1 -w3 | tr -s ' ' |
    sed 's/^ //;s/ $//' | grep -c "^$yellow\$" || true)
[ "$count" -gt 1000 ] || fail "the title shows $count yellow pixels of the name"

send_keys "$window" Right
wait_for_pixel "$window" 160 32 "$light_red"
expect_frame "$shot" 0 "$light_blue"
expect_frame "$shot" 1 "$light_red"
expect_frame "$shot" 2 "$light_blue"

send_keys "$window" End Return
expect_exit 0
grep -q "Konec programu ..." "$WORK_DIR/app.out" || fail "no closing line: $(cat "$WORK_DIR/app.out")"
echo "tovra window test passed"
