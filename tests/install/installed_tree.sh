# The installed tree: `cmake --install` into a temporary DESTDIR puts every file where
# a desktop finds it, the installed tovra-render draws a sample as the build tree's
# does, the installed tovra shows help on F1 when started from an empty folder (and a
# help file in the current folder still wins), and the menu entry, metainfo and man
# pages pass their validators. Run with the build and source folders as $1 and $2.
source "$2/tests/window/lib.sh" "$1" "$2"

destdir="$WORK_DIR/root"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD_DIR/CMakeCache.txt")
[ -n "$prefix" ] || fail "no install prefix in the build's cache"
DESTDIR="$destdir" cmake --install "$BUILD_DIR" >"$WORK_DIR/install.log" || fail "install failed: $(cat "$WORK_DIR/install.log")"
root="$destdir$prefix"

# --- Where the files are --------------------------------------------------------------
for program in tovra tovra-render tovra-curvedemo; do
    [ -x "$root/bin/$program" ] || fail "bin/$program is not installed as a program"
done
[ ! -e "$root/bin/curvedemo" ] || fail "the demo is installed under its bare name too"
for file in share/tovra/tovra.hlp share/tovra/default.tov share/tovra/krivky.tov share/tovra/mereni.tov \
    share/applications/tovra.desktop share/mime/packages/tovra.xml share/man/man1/tovra.1 share/man/man1/tovra-render.1 \
    share/man/man1/tovra-curvedemo.1 share/doc/tovra/LICENSE share/doc/tovra/NOTICE; do
    [ -f "$root/$file" ] || fail "$file is not installed"
done
cmp -s "$SOURCE_DIR/examples/tovra.hlp" "$root/share/tovra/tovra.hlp" || fail "the installed help file differs from examples/"
# Only the named samples: a document a user saved in examples/ stays out.
shipped=$(cd "$root/share/tovra" && ls | tr '\n' ' ')
[ "$shipped" = "default.tov krivky.tov mereni.tov tovra.hlp " ] || fail "share/tovra holds $shipped"
metainfo=$(find "$root/share/metainfo" -name '*.metainfo.xml')
[ "$(echo "$metainfo" | wc -l)" -eq 1 ] && [ -f "$metainfo" ] || fail "expected one metainfo file, found: $metainfo"

# Each icon is square at its folder's size; the larger ones are the 64-pixel icon with
# every pixel made a whole block.
icons="$root/share/icons/hicolor"
for size in 16 32 48 64 128 256; do
    icon="$icons/${size}x${size}/apps/tovra.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$icon")"
done
for size in 128 256; do
    /usr/bin/convert "$icons/64x64/apps/tovra.png" -sample "${size}x${size}" "$WORK_DIR/enlarged.png"
    same_pixels "$WORK_DIR/enlarged.png" "$icons/${size}x${size}/apps/tovra.png" ||
        fail "the ${size}x${size} icon is not the 64x64 one enlarged by whole pixels"
done
# The small icons are averages: each pixel of the 32-pixel icon is the mean, rounded half
# up, of the 2 x 2 block of the 64-pixel icon it covers. Checked at the corner (three
# frame pixels and the black gap) and at a block of the picture.
rgb_values() {
    /usr/bin/convert "$1" -crop "$2" -depth 8 rgb:- | od -An -v -tu1 | tr -s ' ' '\n' | sed '/^$/d'
}
for block in "0 0" "10 5" "20 16"; do
    set -- $block
    block_values=$(rgb_values "$icons/64x64/apps/tovra.png" "2x2+$((2 * $1))+$((2 * $2))" | tr '\n' ' ')
    expected=$(echo "$block_values" | awk '{ for (c = 0; c < 3; c++) printf "%d ", int(($(c+1) + $(c+4) + $(c+7) + $(c+10) + 2) / 4) }')
    shown=$(rgb_values "$icons/32x32/apps/tovra.png" "1x1+$1+$2" | tr '\n' ' ')
    [ "$shown" = "$expected" ] || fail "32x32 icon pixel ($1, $2) is $shown, the mean of its block $expected"
done

# --- Validators -----------------------------------------------------------------------
# The document type and the menu entry as the package triggers build the caches from
# them: *.tov is the tovra type with the program's icon, and tovra opens it with the file.
mkdir -p "$WORK_DIR/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$root/share/mime/packages/tovra.xml" "$WORK_DIR/mime/packages/"
update-mime-database "$WORK_DIR/mime" 2>"$WORK_DIR/mime.log" || fail "update-mime-database: $(cat "$WORK_DIR/mime.log")"
grep -q '^[0-9]*:application/x-tovra:\*\.tov$' "$WORK_DIR/mime/globs2" || fail "no *.tov glob in the mime database"
grep -qx 'application/x-tovra:tovra' "$WORK_DIR/mime/icons" || fail "the document type has not the program's icon"
cp -r "$root/share/applications" "$WORK_DIR/applications"
update-desktop-database "$WORK_DIR/applications" || fail "update-desktop-database"
grep -qx 'application/x-tovra=tovra.desktop;' "$WORK_DIR/applications/mimeinfo.cache" ||
    fail "the menu entry does not open the document type: $(cat "$WORK_DIR/applications/mimeinfo.cache")"
grep -qx 'Exec=tovra --documents %f' "$root/share/applications/tovra.desktop" || fail "the menu entry does not pass the file"
desktop-file-validate "$root/share/applications/tovra.desktop" || fail "desktop-file-validate"
grep -qx 'Terminal=false' "$root/share/applications/tovra.desktop" || fail "the menu entry would open a terminal"
grep -qx 'Exec=tovra --documents --formulas' "$root/share/applications/tovra.desktop" ||
    fail "the menu entry has no action that starts tovra --formulas"
appstreamcli validate --no-net "$metainfo" >"$WORK_DIR/appstream.log" 2>&1 || fail "appstreamcli: $(cat "$WORK_DIR/appstream.log")"
# Linted in their folder, so that the pages' references to each other are found there.
lint=$(cd "$root/share/man/man1" && mandoc -Tlint tovra.1 tovra-render.1 tovra-curvedemo.1 2>&1) ||
    fail "mandoc -Tlint: $lint"
[ -z "$lint" ] || fail "mandoc -Tlint: $lint"

# --- The installed tovra-render draws as the build tree's ----------------------------
mkdir "$WORK_DIR/render"
(cd "$WORK_DIR/render" && "$root/bin/tovra-render" "$root/share/tovra/krivky.tov" installed.png) ||
    fail "the installed tovra-render failed"
"$BUILD_DIR/tovra-render" "$SOURCE_DIR/examples/krivky.tov" "$WORK_DIR/render/built.png" || fail "the built tovra-render failed"
cmp -s "$WORK_DIR/render/installed.png" "$WORK_DIR/render/built.png" || fail "the installed tovra-render draws another picture"

# --- Help on F1 from an empty folder --------------------------------------------------
pixel_at() {
    /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 rgb:- | od -An -tu1 | tr -s ' ' | sed 's/^ //;s/ $//'
}
white="255 255 255"
brown="170 85 0"
shot="$WORK_DIR/help-shot.png"

# Lines of the record "[0,0]" (the start page's first icon) in a help file: up to the
# first empty line. One process reads the whole file: a pipe into an awk that stops early
# would end its writer with SIGPIPE now and then, which pipefail makes a failure.
record_lines() {
    awk '{ sub(/\r$/, "") } $0 == "[0,0]" { inside = 1; next } inside && $0 == "" { inside = 0; done = 1 }
         inside && !done { n++ } END { print n + 0 }' "$1"
}

# Starts $2 in folder $1, passes the title screen, presses F1 on "Novy" and expects the
# help window whose bottom border, after $3 text lines 9 pixels apart from row 172,
# lies 12 rows below the last. Then ends the program with End and Enter.
expect_help_window() {
    local folder=$1 program=$2 lines=$3
    local bottom=$((172 + 9 * (lines - 1) + 12))
    start_app "$folder" "$program"
    local window
    window=$(wait_for_window tovra)
    send_keys "$window" x
    send_keys "$window" F1
    local end=$((SECONDS + WAIT_SECONDS)) shown=
    while [ "$SECONDS" -lt "$end" ]; do
        screenshot "$window" "$shot" || { sleep 0.2; continue; }
        if [ "$(pixel_at "$shot" 300 162)" = "$brown" ] && [ "$(pixel_at "$shot" 300 "$bottom")" = "$white" ]; then
            shown=yes
            break
        fi
        sleep 0.2
    done
    [ -n "$shown" ] || fail "$program in $folder: no help window of $lines lines (row 162: $(pixel_at "$shot" 300 162), row $bottom: $(pixel_at "$shot" 300 "$bottom"))"
    [ "$(pixel_at "$shot" 300 160)" = "$white" ] || fail "$program: the help window has no top border"
    [ "$(pixel_at "$shot" 300 $((bottom + 1)))" != "$white" ] || fail "$program: the help window reaches below row $bottom"
    send_keys "$window" x End Return
    expect_exit 0
}

installed_lines=$(record_lines "$root/share/tovra/tovra.hlp")
[ "$installed_lines" -ge 2 ] || fail "the installed help file has $installed_lines lines for [0,0]; the test needs two or more"

start_display
mkdir "$WORK_DIR/empty"
expect_help_window "$WORK_DIR/empty" "$root/bin/tovra" "$installed_lines"
[ -z "$(ls -A "$WORK_DIR/empty")" ] || fail "tovra left files in the folder it ran in: $(ls -A "$WORK_DIR/empty")"

# Run from the build tree, the help file comes from examples/ beside the executable.
expect_help_window "$WORK_DIR/empty" "$BUILD_DIR/tovra" "$(record_lines "$SOURCE_DIR/examples/tovra.hlp")"

# The 64-pixel icon is the highlighted "Vytvorit" icon as tovra shows it on the document
# page (slot 5, its 65-pixel square at (512, 32)), less the face's empty last column and
# row (62).
start_app "$WORK_DIR/empty" "$root/bin/tovra"
window=$(wait_for_window tovra)
send_keys "$window" x
send_keys "$window" Return Right Right Right Right Right
icon_from_window="$WORK_DIR/icon-from-window.png"
end=$((SECONDS + WAIT_SECONDS))
while :; do
    [ "$SECONDS" -lt "$end" ] || fail "the 64x64 icon is not the highlighted Vytvorit icon of the document page"
    screenshot "$window" "$shot" || { sleep 0.2; continue; }
    /usr/bin/convert "$shot" -crop 65x65+512+32 +repage \
        \( -clone 0 -crop 62x65+0+0 \) \( -clone 0 -crop 2x65+63+0 \) -delete 0 +repage +append \
        \( -clone 0 -crop 64x62+0+0 \) \( -clone 0 -crop 64x2+0+63 \) -delete 0 +repage -append \
        "$icon_from_window"
    same_pixels "$icon_from_window" "$icons/64x64/apps/tovra.png" && break
    sleep 0.2
done
close_window "$window"
expect_exit 0

# A help file in the current folder is read before the installed one.
mkdir "$WORK_DIR/own-help"
printf 'tovra.hlp of the user\r\n[0,0]\r\nJen jeden radek\r\n\r\n' >"$WORK_DIR/own-help/tovra.hlp"
expect_help_window "$WORK_DIR/own-help" "$root/bin/tovra" 1

echo "installed tree test passed"
