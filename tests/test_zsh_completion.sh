#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Drives the zsh completions that the build wrote from the option tables (BUILD/docs/zsh) in
# an interactive zsh on a pseudo-terminal (zsh/zpty), which lists what Tab would offer on a
# partial command line, and checks the list.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v zsh >/dev/null || { echo "SKIP: zsh is not installed (scripts/setup installs it for the tests)"; exit 77; }

# offers LINE: what zsh lists for LINE followed by Tab, one offer a line, sorted. The shell
# answers a marker after its set-up and after the list, so that each read waits for exactly
# what it needs; a shell that never answers is ended after a minute.
offers() {
  timeout 60 zsh -f -c '
    zmodload zsh/zpty
    build=$1 line=$2
    zpty shell env PATH="$build:$PATH" TERM=dumb HOME=/nonexistent zsh -f -i
    zpty -w shell "PS1=\"> \"; fpath=($build/docs/zsh \$fpath); autoload -Uz compinit; compinit -u -D"
    zpty -w shell "bindkey \"^I\" list-choices; print \$((6*7))READY"
    zpty -r shell out "*42READY*"
    zpty -w -n shell "$line"$'"'"'\t'"'"'
    zpty -w shell $'"'"'\C-u'"'"'"print \$((6*8))LISTED"
    zpty -r shell out "*48LISTED*"
    print -r -- "$out"
    zpty -d shell' _ "$build" "$1" |
    tr -d '\r' | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' |
    # The list stands between the line as typed and the prompt drawn again below it.
    awk -v line="> $1" '/48LISTED/ { exit } index($0, line) && !listing { listing = 1; next } /^> / { listing = 0 } listing' |
    tr -s ' ' '\n' | sed '/^$/d' | sort
}

# expect LINE OFFER...: exactly these offers (none when OFFER is not given).
expect() {
  local line=$1 got wanted
  shift
  got=$(offers "$line")
  wanted=$(printf '%s\n' "$@" | sort)
  [ $# -eq 0 ] && wanted=
  [ "$got" = "$wanted" ] || fail "'$line' offers [$(echo $got)], not [$(echo $wanted)]"
}

# The words an option takes, in any case, as the program takes them.
expect "horalog-cli --first D" date
expect "horalog-cli --last NEI" neither
expect "horalog-cli --days S" sat sun
expect "horalog-cli --days s" sat sun
expect "horalog-cli --first=T" time
# After --zone the names that horalog-cli --zones lists, as they are spelled.
expect "horalog-cli --zone Europe/Berl" Europe/Berlin
expect "horalog-cli --zone=Asia/Kath" Asia/Kathmandu
expect "horalog-cli --zone loc" local
expect "horalog-cli --count " # a number: nothing offered
echo "zsh completions checked"
