#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Renders the manual pages the build wrote from the option tables (BUILD/docs/man1) with
# groff's and man's warnings on: any warning fails. Then checks that each page holds every
# option its program's --help lists, and the sections a manual page owes its reader.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in groff man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it for the tests)"; exit 77; }
done
export LC_ALL=C.UTF-8 MANWIDTH=80
for program in horalog horalog-cli; do
  page=$build/docs/man1/$program.1
  [ -f "$page" ] || fail "no manual page $page"
  warnings=$(groff -ww -z -man -K utf8 "$page" 2>&1) || fail "groff failed on $page: $warnings"
  [ -z "$warnings" ] || fail "groff warns on $page: $warnings"
  text=$(man --warnings -E UTF-8 -l "$page" 2>"$build/man-warnings.txt") || fail "man failed on $page: $(cat "$build/man-warnings.txt")"
  [ ! -s "$build/man-warnings.txt" ] || fail "man warns on $page: $(cat "$build/man-warnings.txt")"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES 'SEE ALSO'; do
    grep -qx "$section" <<<"$text" || fail "$program(1) has no section $section"
  done
  # Every option of --help, with its value's name, stands in the page, each with its example.
  help=$(QT_QPA_PLATFORM=offscreen "$build/$program" --help)
  options=0
  while read -r names; do
    options=$((options + 1))
    # The names as the tag of their paragraph: alone on the line, or before the description
    # where the tag is short ("--iso  ISO 8601 lines...").
    awk -v tag="       $names" 'substr($0, 1, length(tag)) == tag && (length($0) == length(tag) || substr($0, length(tag) + 1, 1) == " ") { found = 1 } END { exit !found }' <<<"$text" ||
      fail "$program(1) does not list '$names' of --help"
  done < <(sed -n 's/^  \(\(-., \)\?--.*\)/\1/p; s/^      \(--.*\)/\1/p' <<<"$help" | sed 's/  .*//')
  [ "$options" -gt 2 ] || fail "$program --help lists $options options"
  examples=$(grep -c "^              Example: $program " <<<"$text")
  [ "$examples" = "$options" ] || fail "$program(1) has $examples examples for the $options options of --help"
done
man -l "$build/docs/man1/horalog-cli.1" 2>/dev/null | grep -q -- "--strftime '%A %-d %B %Y" || fail "horalog-cli(1) shows no example run"
see_also=$(man -l "$build/docs/man1/horalog-cli.1" 2>/dev/null | sed -n '/^SEE ALSO$/,/^[A-Z]/p')
for page in 'horalog(1)' 'ts(1)' 'date(1)' 'strftime(3)'; do
  grep -qF "$page" <<<"$see_also" || fail "horalog-cli(1) does not refer to $page: $see_also"
done
echo "manual pages checked"
