#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Drives the bash completions that the build wrote from the option tables (BUILD/docs/bash)
# on partial command lines, as bash would call them, and checks what they offer.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/settings.INI" "$folder/second.INI" "$folder/other.txt" "$folder/with blank.txt"
mkdir "$folder/sub"

# offers PROGRAM WORD...: what the completion offers for the last word, the words split as
# bash splits them (with "=" a word of its own), one a line, sorted.
offers() {
  local program=$1
  shift
  PATH="$build:$PATH" bash --norc --noprofile -c '
    source "$1/docs/bash/$2"
    COMP_WORDS=("$2" "${@:3}")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    function=$(complete -p "$2" | sed -n "s/.*-F \([^ ]*\) .*/\1/p")
    "$function" "$2" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$build" "$program" "$@"
}

# expect PROGRAM 'WORD...' OFFERS...: the offers, in sorted order (none when OFFERS is empty).
expect() {
  local program=$1 words=$2
  shift 2
  local got wanted
  read -r -a split <<<"$words"
  [ -z "$words" ] && split=()
  got=$(offers "$program" "${split[@]}" "${pending_last-}")
  wanted=$(printf '%s\n' "$@" | sort)
  [ $# -eq 0 ] && wanted=
  [ "$got" = "$wanted" ] || fail "$program $words '${pending_last-}': offered [$(echo $got)], not [$(echo $wanted)]"
}

# Each case: the words before the last, then the last word (which may be empty).
case_() { pending_last=$2; expect "$program" "$1" "${@:3}"; }

program=horalog-cli
case_ "" --co --columns --count
case_ "" --s --settings --stamp --separator --seed --start --spread --strftime --streams
# --stamp takes a file that may be left out: file names, or an option after it.
case_ "--stamp" "$folder/o" "$folder/other.txt"
case_ "--stamp" --se --settings --separator --seed
case_ "-n 5" --v --verbose --version
case_ "" -h -h
case_ "--first" d date
# The words in any case, as the program takes them.
case_ "--first" D date
case_ "--last" NEI neither
case_ "--days" S sat sun
case_ "--last" "" time date neither
case_ "--last =" n neither                       # --last=n
case_ "--first =" "" time date neither           # --first=
case_ "--count" "" # a number: nothing offered
case_ "--strftime" "%" # a format: nothing offered
case_ "" x # not an option: nothing offered
case_ "--settings" "$folder/se" "$folder/settings.INI" "$folder/second.INI"
# A folder goes on with "/"; a name with a blank is one offer.
case_ "--settings =" "$folder/s" "$folder/settings.INI" "$folder/second.INI" "$folder/sub/"
case_ "--settings" "$folder/su" "$folder/sub/"
case_ "--stamp" "$folder/su" "$folder/sub/"
case_ "--stamp" "$folder/w" "$folder/with blank.txt"
case_ "--days" "" mon tue wed thu fri sat sun all
case_ "--days" s sat sun
# --closed: dates of its own (nothing offered), or "@" and a file; a folder goes on with "/".
case_ "--closed" "2050-" # a date: nothing offered
case_ "--closed" "@$folder/se" "@$folder/settings.INI" "@$folder/second.INI"
case_ "--closed =" "@$folder/s" "@$folder/settings.INI" "@$folder/second.INI" "@$folder/sub/"
case_ "--closed" "@$folder/su" "@$folder/sub/"
# --zone: the names that horalog-cli --zones lists, as they are spelled.
case_ "--zone" Europe/Berl Europe/Berlin
case_ "--zone =" Asia/Kath Asia/Kathmandu
case_ "--zone" loc local
case_ "--zone" europe/berl # the names are the tz database's, in its case
[ "$(offers horalog-cli --zone "")" = "$("$build/horalog-cli" --zones | sort)" ] || fail "--zone does not offer every name of --zones"
# "-" offers every option of --help and every short name, and nothing else.
help_names=$("$build/horalog-cli" --help | sed -n 's/^  \(-.\), \(--[a-z-]*\).*/\1\n\2/p; s/^      \(--[a-z-]*\).*/\1/p' | sort)
[ "$(wc -l <<<"$help_names")" -ge 20 ] || fail "the help lists too few options: $help_names"
[ "$(offers horalog-cli -)" = "$help_names" ] || fail "'-' offers [$(echo $(offers horalog-cli -))], not --help's [$(echo $help_names)]"

program=horalog
case_ "" -- --help --version --seed
case_ "" --s --seed
case_ "--seed" "" # a number: nothing offered

echo "bash completions checked"
