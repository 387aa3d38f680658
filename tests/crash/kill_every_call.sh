#!/usr/bin/env bash
# Kills the save at every system call it makes, and fails every call that can fail,
# with strace from the outside, over plain, symlinked, hard-linked, no-create-folder,
# immutable-folder and long-named targets, with a growing and a shrinking document.
# After every stop and every failure the target must hold the whole old or the whole
# new document (a shorter new one may still carry a Ctrl-Z and the old tail, which
# reads as the new document alone), a link must stay a link, and the folder must hold
# no temporary file once the next save is done (at once after a failure). A save in
# place keeps the old document in a recovery file beside the target while its one
# write may be cut short: after a stop inside that window the recovery file must hold
# the whole old document, and it is the only entry that may stay (it may be the only
# whole copy); a folder that takes no new entry gets none.
#
# Usage: kill_every_call.sh SAVE_PROBE [POINTS]
# POINTS > 0 takes that many calls of each case, spread over the save; 0 takes all.
set -uo pipefail
probe="$(realpath "$1")"
points="${2:-0}"
command -v strace >/dev/null || { echo "strace is missing (run scripts/install-deps)"; exit 1; }

root=$(mktemp -d)
chmod 755 "$root"
trap 'chattr -R -i "$root" 2>/dev/null; rm -rf "$root"' EXIT
short="Kratky"
long="Dlouhy nadpis, ktery zabere vsech 40 znak"
failures=0
checked=0

fail() {
  echo "FAIL [$case, $direction, $what]: $*"
  failures=$((failures + 1))
}

# strace's options for who runs the probe: where root would ignore a folder's missing
# write right, the no-create case runs as nobody.
as_user=()

# setup CASE: a fresh folder $dir with the old document under abc.tov; $target is the
# file the name stands for.
setup() {
  chattr -R -i "$root/case" 2>/dev/null
  rm -rf "$root/case"
  dir="$root/case/doc"
  mkdir -p "$dir"
  target="$dir/abc.tov"
  as_user=()
  case "$1" in
    symlink)
      mkdir "$root/case/real"
      target="$root/case/real/doc.tov"
      ln -s ../real/doc.tov "$dir/abc.tov" ;;
    longname)
      target="$dir/$(printf 'n%.0s' $(seq 1 250)).tov"
      ln -s "$(basename "$target")" "$dir/abc.tov" ;;
  esac
  "$probe" "$target" "$old_title" || { echo "cannot write the old document"; exit 1; }
  case "$1" in
    hardlink) ln "$dir/abc.tov" "$dir/other.tov" ;;
    nocreate)
      if [ "$(id -u)" = 0 ]; then
        chown -R nobody "$root/case"
        as_user=(-u nobody)
      fi
      chmod 555 "$dir" ;;
    immutable) chattr +i "$dir" 2>/dev/null || return 1 ;;
  esac
  listing=$(cd "$root/case" && find . | sort)
  return 0
}

# The target holds the whole old or the whole new document.
holds() {
  cmp -s "$target" "$1" && return 0
  local size
  size=$(stat -c %s "$1")
  [ "$1" = "$root/new" ] && [ "$(stat -c %s "$target")" -gt "$size" ] &&
    cmp -s -n "$size" "$target" "$1" &&
    [ "$(tail -c +$((size + 1)) "$target" | head -c 1 | od -An -tu1 | tr -d ' ')" = 26 ]
}

# The recovery file of the target, which only a save in place makes.
recovery() { echo "$(dirname "$target")/.$(basename "$target").recovery"; }

check_target() {
  holds "$root/old" || holds "$root/new" || fail "the target holds neither document"
  if [ -e "$(recovery)" ]; then
    cmp -s "$(recovery)" "$root/old" || fail "the recovery file does not hold the whole old document"
    case "$case" in nocreate | immutable) fail "a recovery file in a folder that takes no entry" ;; esac
  fi
  [ "$case" != symlink ] || [ -L "$dir/abc.tov" ] || fail "the link is no longer a link"
  [ "$case" != hardlink ] || [ "$dir/abc.tov" -ef "$dir/other.tov" ] || fail "the hard links parted"
}

check_listing() {
  local now
  now=$(cd "$root/case" && find . | grep -vxF "./${dir#"$root/case/"}/.$(basename "$target").recovery" | sort)
  [ "$now" = "$listing" ] || fail "the folder holds $(echo "$now" | tr '\n' ' ')"
}

# The calls after the recovery file got its name and before it was removed, where a
# stop must leave it complete.
recovery_window() {
  awk -F'(' '/^[a-z_0-9]+\(/ { n[$1]++; if (open_) print $1 ":" n[$1] }
             /^rename\(.*\.recovery"/ { open_ = 1 } /^unlink\(.*\.recovery"/ { open_ = 0 }' "$root/log"
}

run_probe() {
  (cd "$dir" && strace -qq -o /dev/null "${as_user[@]}" "$@" "$probe" abc.tov "$new_title")
}

# The calls of a clean save after the mark, as NAME:N (the Nth call of NAME in the run).
save_calls() {
  (cd "$dir" && strace -qq -o "$root/log" "${as_user[@]}" -e trace=%file,%desc "$probe" abc.tov "$new_title") ||
    { echo "the clean save failed in $case" >&2; return; }
  awk -F'(' '/^[a-z_0-9]+\(/ { n[$1]++; if (begun) print $1 ":" n[$1] } /@save-begins/ { begun = 1 }' "$root/log"
  setup "$case" >/dev/null
}

# The chosen calls: all, or POINTS of them spread evenly.
sample() {
  local all=("$@") count=$# i
  if [ "$points" -eq 0 ] || [ "$count" -le "$points" ]; then
    printf '%s\n' "${all[@]}"
    return
  fi
  for ((i = 0; i < points; i++)); do echo "${all[$((i * (count - 1) / (points - 1)))]}"; done
}

for direction in growing shrinking; do
  if [ "$direction" = growing ]; then old_title="$short" new_title="$long"; else old_title="$long" new_title="$short"; fi
  mkdir -p "$root/ref"
  "$probe" "$root/old" "$old_title" && "$probe" "$root/new" "$new_title" || exit 1
  for case in plain symlink hardlink nocreate immutable longname no-unnamed-file; do
    what=setup
    setup "${case/no-unnamed-file/plain}" || { echo "skipped $case: chattr +i is not available here"; continue; }
    extra=()
    if [ "$case" = no-unnamed-file ]; then
      # A file system without unnamed temporary files: the open that asks for one fails.
      mapfile -t calls < <(save_calls)
      tmpfile=$(grep -n 'O_TMPFILE' "$root/log" | head -1 | cut -d: -f1)
      [ -n "$tmpfile" ] || { fail "no unnamed temporary file was asked for"; continue; }
      nth=$(head -n "$tmpfile" "$root/log" | grep -c '^openat(')
      extra=(-e "inject=openat:error=EOPNOTSUPP:when=$nth")
    fi
    mapfile -t calls < <(save_calls)
    [ "${#calls[@]}" -gt 0 ] || { fail "no calls after the mark"; continue; }
    [ "$case" = no-unnamed-file ] && mapfile -t calls < <(printf '%s\n' "${calls[@]}" | grep -v '^openat:')
    mapfile -t window < <(recovery_window)
    case "$case" in
      hardlink)
        [ "${#window[@]}" -gt 0 ] || fail "the save in place kept no recovery file"
        grep -q '^unlink(.*\.recovery") *= 0' "$root/log" || fail "the clean save left its recovery file" ;;
      *) [ "${#window[@]}" -eq 0 ] || fail "a recovery file where none can or need be made" ;;
    esac
    mapfile -t chosen < <(sample "${calls[@]}")
    # A stop inside the recovery window is checked at every call, sampled or not.
    for call in "${window[@]}"; do
      what="kill at $call, inside the recovery window"
      setup "${case/no-unnamed-file/plain}"
      run_probe "${extra[@]}" -e "inject=${call%%:*}:signal=KILL:when=${call##*:}" >/dev/null 2>&1
      [ -e "$(recovery)" ] || fail "no recovery file"
      check_target
    done
    for call in "${chosen[@]}"; do
      name="${call%%:*}" nth="${call##*:}"
      # A stop at the call, then the next save, which must succeed and tidy up.
      what="kill at $call"
      setup "${case/no-unnamed-file/plain}"
      run_probe "${extra[@]}" -e "inject=$name:signal=KILL:when=$nth" >/dev/null 2>&1
      check_target
      run_probe "${extra[@]}" >/dev/null 2>&1 || fail "the next save failed"
      holds "$root/new" || fail "the next save did not write the new document"
      check_listing
      # The call fails instead; a save that says it succeeded wrote the new document.
      errors=(EIO ENOSPC)
      # A file system that cannot reserve room: the save goes on after a look at the
      # free space.
      [ "$name" = fallocate ] && errors+=(EOPNOTSUPP)
      for error in "${errors[@]}"; do
        what="$error at $call"
        setup "${case/no-unnamed-file/plain}"
        if run_probe "${extra[@]}" -e "inject=$name:error=$error:when=$nth" >/dev/null 2>&1; then
          holds "$root/new" || fail "reported saved, but the new document is not there"
        elif [ "$error" = EOPNOTSUPP ]; then
          fail "the save failed without fallocate"
        fi
        check_target
        check_listing
      done
      checked=$((checked + 1))
    done
  done
done
echo "$checked calls checked, $failures failure(s)"
[ "$failures" -eq 0 ] && [ "$checked" -gt 0 ]
