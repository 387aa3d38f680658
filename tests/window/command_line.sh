# tovra's command line as a user meets it: --help and --version answer without a window,
# a wrong option is refused, a document named on the command line opens in its folder,
# and --documents (the menu entry's way) works in the user's documents folder.
source "$(dirname "$0")/lib.sh"

tovra="$BUILD_DIR/tovra"

# --- Without a window: no display is even looked for ----------------------------------
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@"; }
no_display "$tovra" --help >"$WORK_DIR/help.out" 2>"$WORK_DIR/help.err" || fail "--help ended with $?"
[[ "$(head -n 1 "$WORK_DIR/help.out")" == "Usage: tovra "* ]] || fail "--help printed $(cat "$WORK_DIR/help.out")"
[ ! -s "$WORK_DIR/help.err" ] || fail "--help wrote to the error output: $(cat "$WORK_DIR/help.err")"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")
[ "$(no_display "$tovra" --version)" = "tovra $version" ] || fail "--version printed $(no_display "$tovra" --version)"
code=0
no_display "$tovra" --bogus >"$WORK_DIR/bogus.out" 2>"$WORK_DIR/bogus.err" || code=$?
[ "$code" -eq 1 ] || fail "an unknown option ended with $code, expected 1"
grep -q 'unknown option --bogus' "$WORK_DIR/bogus.err" || fail "an unknown option printed $(cat "$WORK_DIR/bogus.err")"
! grep -q 'Nelze' "$WORK_DIR/bogus.out" || fail "an unknown option looked for a display"

start_display

# --- A document named on the command line --------------------------------------------
mkdir -p "$WORK_DIR/elsewhere" "$WORK_DIR/grafy"
cp "$SOURCE_DIR/examples/krivky.tov" "$WORK_DIR/grafy/"
(cd "$WORK_DIR" && "$BUILD_DIR/tovra-render" grafy/krivky.tov chart.png) || fail "tovra-render failed"
start_app "$WORK_DIR/elsewhere" "$tovra" ../grafy/krivky.tov
window=$(wait_for_window tovra)
send_keys "$window" x Right Right Right Right Right Return   # the document page: "Vytvorit"
expect_window_shows "$window" "$WORK_DIR/chart.png"
# "Ulozit" saves beside the document.
send_keys "$window" x Left Left Left Left Return
type_text "$window" "kopie"
send_keys "$window" Return
wait_until "$WAIT_SECONDS" "Ulozit wrote no kopie.tov beside the document" test -s "$WORK_DIR/grafy/kopie.tov"
send_keys "$window" x
cmp -s "$WORK_DIR/grafy/kopie.tov" "$WORK_DIR/grafy/krivky.tov" || fail "the saved copy differs from the document"
[ -z "$(ls -A "$WORK_DIR/elsewhere")" ] || fail "files in the folder tovra was started in: $(ls -A "$WORK_DIR/elsewhere")"
close_window "$window"
expect_exit 0

# --- --documents: the documents folder, made on the first start ------------------------
# Saves a document "abc" right after the start and expects it as $1.
expect_saved_as() {
    start_app "$WORK_DIR/elsewhere" env HOME="$WORK_DIR/home" XDG_CONFIG_HOME="$WORK_DIR/config" \
        "$tovra" --documents
    window=$(wait_for_window tovra)
    send_keys "$window" x Return Right Return   # "Novy", "Ulozit"
    type_text "$window" "abc"
    send_keys "$window" Return
    wait_until "$WAIT_SECONDS" "no $1" test -s "$1"
    send_keys "$window" x
    close_window "$window"
    expect_exit 0
}
mkdir -p "$WORK_DIR/home" "$WORK_DIR/config"
expect_saved_as "$WORK_DIR/home/tovra/abc.tov"   # no user-dirs.dirs: the home folder's
printf '# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR="$HOME/Dokumenty"\n' >"$WORK_DIR/config/user-dirs.dirs"
expect_saved_as "$WORK_DIR/home/Dokumenty/tovra/abc.tov"
[ -z "$(ls -A "$WORK_DIR/elsewhere")" ] || fail "files in the folder tovra was started in: $(ls -A "$WORK_DIR/elsewhere")"
echo "command line window test passed"
