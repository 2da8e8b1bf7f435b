#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Drives the fish completions that the build wrote from the option tables (BUILD/docs/fish)
# through fish's own `complete -C` on partial command lines, and checks what they offer.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v fish >/dev/null || { echo "SKIP: fish is not installed (scripts/setup installs it for the tests)"; exit 77; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/chat.txt" "$folder/holidays.ics"
mkdir "$folder/sub"

# offers LINE: what fish offers to complete LINE in the scratch folder, the candidates alone
# (no descriptions), one a line, sorted.
offers() {
  (cd "$folder" && PATH="$build:$PATH" HOME="$folder" XDG_CONFIG_HOME="$folder/config" fish --no-config -c \
    'source $argv[1]; complete -C $argv[2]' "$build/docs/fish/horalog-cli.fish" "$1") | cut -f1 | sort
}

# expect LINE OFFER...: every offer given is among what LINE offers.
expect() {
  local line=$1 got
  shift
  got=$(offers "$line")
  for offer in "$@"; do
    grep -qxF -- "$offer" <<<"$got" || fail "'$line' does not offer '$offer': [$(echo $got)]"
  done
}

# expect_none LINE: LINE offers nothing.
expect_none() {
  [ -z "$(offers "$1")" ] || fail "'$1' offers [$(echo $(offers "$1"))]"
}

# --stamp takes a file that may be left out: files after "--stamp " as after "--stamp=".
expect "horalog-cli --stamp " chat.txt holidays.ics sub/
expect "horalog-cli --stamp=" --stamp=chat.txt
expect "horalog-cli --stamp --se" --separator --seed --settings
expect "horalog-cli --settings " chat.txt sub/
expect "horalog-cli --closed @" @chat.txt @holidays.ics
expect "horalog-cli --first " time date neither
expect "horalog-cli --days " mon sat all
expect "horalog-cli --co" --count
expect "horalog-cli --zone Europe/Berl" Europe/Berlin
expect "horalog-cli --zone=Asia/Kath" --zone=Asia/Kathmandu
# No file names where no option takes a file.
expect_none "horalog-cli --count "
expect_none "horalog-cli --strftime "
echo "fish completions checked"
