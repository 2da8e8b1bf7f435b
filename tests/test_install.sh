#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Lays out `cmake --install` of the build folder given in a scratch prefix (whose name has
# a blank and a "%", which the menu entry must escape) and checks it as a desktop reads
# it: the program folder, the icon theme's sizes, the menu entry and the software
# centre's description, the last two through their validators.
set -euo pipefail
build=$1
# The version the build was given, from the header generated out of the project's VERSION.
expected=$(sed -n 's/^#define HORALOG_VERSION "\(.*\)"$/\1/p' "$build/generated/engine/program/HoralogVersion.h")
[ -n "$expected" ] || { echo "FAIL: no version in $build/generated/engine/program/HoralogVersion.h" >&2; exit 1; }
prefix=$(mktemp -d "${TMPDIR:-/tmp}/horalog install 100%.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The programs' English texts, whatever language the machine's locale asks for.
export LANGUAGE=en

cmake --install "$build" --prefix "$prefix" >/dev/null

program="$prefix/opt/horalog/horalog"
[ -x "$program" ] || fail "no program at $program"
for help in horalog.DOC horalog_de.DOC horalog_fr.DOC horalog_es.DOC horalog_ja.DOC; do
  [ -f "$prefix/opt/horalog/$help" ] || fail "no help document $help beside the program"
done
# The calendar module where the window loads it on its first iCalendar file: libical is the
# module's to load, not the window's at every start.
module="$prefix/opt/horalog/modules/horalog-calendar.so"
[ -f "$module" ] || fail "no calendar module at $module"
readelf -d "$module" | grep -q 'NEEDED.*\[libical\.so' || fail "the calendar module does not link libical"
readelf -d "$program" | grep -q 'NEEDED.*\[libical' && fail "the window program links libical at start"
version=$(QT_QPA_PLATFORM=offscreen "$program" --version | head -n 1)
[ "$version" = "horalog (Horalog) $expected" ] || fail "the installed program says '$version'"

# The command line beside the window, sharing the settings file of the program folder.
cli="$prefix/opt/horalog/horalog-cli"
[ -x "$cli" ] || fail "no horalog-cli beside the program"
[ "$("$cli" --version | head -n 1)" = "horalog-cli (Horalog) $expected" ] || fail "the installed horalog-cli says '$("$cli" --version)'"
# The licence, as GNU programs name theirs, in both programs.
for shown in "$("$cli" --version)" "$(QT_QPA_PLATFORM=offscreen "$program" --version)"; do
  grep -qx 'License Apache-2.0: Apache License, Version 2.0 <https://www.apache.org/licenses/LICENSE-2.0>.' <<<"$shown" ||
    fail "--version names no licence: $shown"
done
printf '[Settings]\nQty=2\n' >"$prefix/opt/horalog/horalog.INI"
lines=$("$cli" --seed 0 | wc -l)
[ "$lines" = 2 ] || fail "horalog-cli made $lines lines, not the 2 of the settings file beside it"
rm "$prefix/opt/horalog/horalog.INI"

# The manual pages, where man looks under the prefix.
for page in horalog horalog-cli; do
  grep -q '^\.SH OPTIONS' "$prefix/share/man/man1/$page.1" || fail "no manual page $page(1) in share/man/man1"
  # The completions, where bash-completion, zsh and fish look.
  grep -q "^complete -F _${page//-/_} $page\$" "$prefix/share/bash-completion/completions/$page" ||
    fail "no bash completion for $page"
  grep -qx "#compdef $page" "$prefix/share/zsh/vendor-completions/_$page" || fail "no zsh completion for $page"
  grep -q "^complete -c $page " "$prefix/share/fish/vendor_completions.d/$page.fish" || fail "no fish completion for $page"
done

# On the PATH: bin/ holds links into the program folder, and a program started by name
# through its link still reads the settings file of its folder.
for name in horalog horalog-cli; do
  link="$prefix/bin/$name"
  [ -L "$link" ] || fail "bin/$name is not a link"
  [ "$(readlink "$link")" = "../opt/horalog/$name" ] || fail "bin/$name points to $(readlink "$link")"
  [ "$(readlink -f "$link")" = "$(readlink -f "$prefix/opt/horalog/$name")" ] || fail "bin/$name does not reach the program"
done
[ "$(PATH="$prefix/bin:$PATH" horalog-cli --version | head -n 1)" = "horalog-cli (Horalog) $expected" ] || fail "horalog-cli does not run by name"
[ "$(PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen horalog --version | head -n 1)" = "horalog (Horalog) $expected" ] ||
  fail "horalog does not run by name"
printf '[Settings]\nQty=3\n' >"$prefix/opt/horalog/horalog.INI"
lines=$(PATH="$prefix/bin:$PATH" horalog-cli --seed 0 | wc -l)
[ "$lines" = 3 ] || fail "horalog-cli run by name made $lines lines, not the 3 of the settings file in its folder"
rm "$prefix/opt/horalog/horalog.INI"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/horalog.png"
  [ -f "$icon" ] || fail "no icon of $size pixels"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/horalog.svg" || fail "no scalable icon"

entry="$prefix/share/applications/horalog.desktop"
[ -f "$entry" ] || fail "no menu entry"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx 'Icon=horalog' "$entry" || fail "the menu entry does not name the theme icon"
grep -qxF "Exec=\"${program//%/%%}\"" "$entry" || fail "the menu entry does not start $program: $(grep ^Exec "$entry")"
grep -qxF "Path=$prefix/opt/horalog" "$entry" || fail "the menu entry does not start in the program folder"

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one metainfo file: ${metainfo[*]}"
report=$(appstreamcli validate --no-net "${metainfo[0]}" 2>&1) || fail "appstreamcli validate: $report"
grep -q '<launchable type="desktop-id">horalog.desktop</launchable>' "${metainfo[0]}" || fail "the metainfo does not launch horalog.desktop"
grep -q "<release version=\"$expected\"" "${metainfo[0]}" || fail "the metainfo's release is not $expected"
grep -q '<project_license>Apache-2.0</project_license>' "${metainfo[0]}" || fail "the metainfo names no project licence"

# The manifest lists every file the install wrote, the menu entry too; the uninstall removes
# them and every folder they leave empty, and nothing else.
grep -qxF "$entry" "$build/install_manifest.txt" || fail "install_manifest.txt does not list the menu entry"
while IFS= read -r file; do
  [ -e "$file" ] || [ -L "$file" ] || fail "install_manifest.txt lists $file, which the install did not write"
done <"$build/install_manifest.txt"
unlisted=$(find "$prefix" \( -type f -o -type l \) | grep -vxFf "$build/install_manifest.txt" || true)
[ -z "$unlisted" ] || fail "the install wrote files that install_manifest.txt does not list: $unlisted"
touch "$prefix/share/applications/another-program.desktop"
"$(dirname "$0")/../scripts/uninstall" "$build" >/dev/null
left=$(cd "$prefix" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./share ./share/applications ./share/applications/another-program.desktop " ] ||
  fail "the uninstall left: $left"
echo "install layout checked in $prefix, and removed again"
