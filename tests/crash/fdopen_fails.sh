#!/usr/bin/env bash
# The plain and the exclusive rewrite of a scratch file when fdopen fails: its check of
# the descriptor (fcntl F_GETFL) is refused with strace. The rewrite must report the
# failure (too many open files as DOS error 4), close the descriptor it opened, leave
# the lines written after it without effect, and the next rewrite must work.
#
# Usage: fdopen_fails.sh SAVE_PROBE
set -uo pipefail
probe="$(realpath "$1")"
command -v strace >/dev/null || { echo "strace is missing (run scripts/install-deps)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
failures=0
fail() {
  echo "FAIL [$way, $error]: $*"
  failures=$((failures + 1))
}
"$probe" ref.tov "Novy nadpis" || exit 1
for way in plain exclusive; do
  for error in EMFILE ENOMEM; do
    rm -f abc.tov
    "$probe" abc.tov "Stary nadpis" "$way" || { fail "the first rewrite failed"; continue; }
    # The fcntl calls before the mark belong to the start; the next one is fdopen's.
    strace -qq -o log -e trace=access,openat,fcntl,close "$probe" abc.tov "Novy nadpis" "$way" || true
    nth=$(awk '/@save-begins/ { exit } /^fcntl\(/ { n++ } END { print n + 1 }' log)
    grep -q '^fcntl(.*F_GETFL' <(sed -n '/@save-begins/,$p' log) || { fail "no F_GETFL after the mark"; continue; }
    strace -qq -o log -e trace=access,openat,fcntl,close -e "inject=fcntl:error=$error:when=$nth" \
      "$probe" abc.tov "Novy nadpis" "$way" 2>err
    status=$?
    [ "$status" = 1 ] || fail "exit code $status, not a reported failure"
    case "$error" in
      EMFILE) grep -qx 'I/O error 4' err || fail "reported $(cat err), not I/O error 4" ;;
      *) grep -qx 'I/O error [1-9][0-9]*' err || fail "reported $(cat err)" ;;
    esac
    # Either way the file was opened empty; nothing may reach it through the failed handle.
    [ -e abc.tov ] && [ ! -s abc.tov ] || fail "the file after the failure: $(stat -c %s abc.tov 2>&1)"
    fd=$(grep '^openat(.*"abc.tov"' log | tail -1 | sed 's/.*= //')
    [[ "$fd" =~ ^[0-9]+$ ]] || { fail "the target was not opened"; continue; }
    sed -n "/^fcntl($fd, F_GETFL.*= -1 $error/,\$p" log | grep -q "^close($fd) *= 0" ||
      fail "descriptor $fd was not closed after the failure"
    "$probe" abc.tov "Novy nadpis" "$way" || fail "the next rewrite failed"
    cmp -s abc.tov ref.tov || fail "the next rewrite did not write the document"
  done
done
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
