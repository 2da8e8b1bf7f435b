#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the Debian package with scripts/package (in BUILD/package, so that each run after the
# first rebuilds only what changed), lists it, installs it into a throwaway root with
# `dpkg -x`, and runs what it installed: horalog-cli by name through /usr/bin, reading each
# user's settings from $XDG_CONFIG_HOME/horalog; the window program's --version; the manual
# pages. Where the Python module is built, the second package python3-horalog too: its
# dependencies (python3 there, never in the first), its files, and `import horalog` from where
# it installed the module, by Debian's /usr/bin/python3. lintian, where it is installed, must
# find no error or warning in either.
#   tests/test_package.sh SOURCE BUILD [CONFIGURE-ARGUMENT...]
set -euo pipefail
source=$1
build=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

package_build="$build/package"
HORALOG_PACKAGE_BUILD="$package_build" "$source/scripts/package" "$@" >"$build/package.log" 2>&1 ||
  { tail -n 40 "$build/package.log"; fail "scripts/package failed (log: $build/package.log)"; }
version=$(sed -n 's/^#define HORALOG_VERSION "\(.*\)"$/\1/p' "$package_build/generated/engine/program/HoralogVersion.h")
deb="$package_build/horalog_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package $deb: $(ls "$package_build"/*.deb 2>/dev/null)"

# Its control fields: the libraries' packages come from dpkg-shlibdeps.
[ "$(dpkg-deb -f "$deb" Package)" = horalog ] || fail "the package is not named horalog"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libstdc++6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# libical is the calendar module's, which dpkg-shlibdeps reads as it reads the programs.
grep -q '\blibical[0-9]' <<<"$depends" || fail "Depends lacks libical: $depends"

# Its contents, under /usr.
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 ($7 == "->" ? " -> " $8 : "") }')
for path in ./usr/bin/horalog ./usr/bin/horalog-cli ./usr/lib/horalog/horalog ./usr/lib/horalog/horalog-cli \
  ./usr/lib/horalog/modules/horalog-calendar.so \
  ./usr/lib/horalog/horalog.DOC ./usr/lib/horalog/horalog_de.DOC ./usr/lib/horalog/horalog_fr.DOC \
  ./usr/lib/horalog/horalog_es.DOC ./usr/lib/horalog/horalog_ja.DOC ./usr/share/applications/horalog.desktop \
  ./usr/share/icons/hicolor/48x48/apps/horalog.png ./usr/share/icons/hicolor/scalable/apps/horalog.svg \
  ./usr/share/man/man1/horalog.1.gz ./usr/share/man/man1/horalog-cli.1.gz \
  ./usr/share/bash-completion/completions/horalog-cli ./usr/share/zsh/vendor-completions/_horalog-cli \
  ./usr/share/fish/vendor_completions.d/horalog-cli.fish ./usr/share/doc/horalog/copyright \
  ./usr/share/doc/horalog/changelog.gz; do
  grep -q "^$path\( ->.*\)\?$" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "the package lacks its metainfo"
grep -qvE '^\./usr(/|$)' <<<"$contents" && fail "the package has files outside /usr: $(grep -vE '^\./usr(/|$)' <<<"$contents")"

# Installed into a throwaway root, run as a user would.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
[ "$(readlink "$root/usr/bin/horalog-cli")" = ../lib/horalog/horalog-cli ] || fail "/usr/bin/horalog-cli is no link into /usr/lib/horalog"
grep -qxF 'Exec="/usr/lib/horalog/horalog"' "$root/usr/share/applications/horalog.desktop" ||
  fail "the menu entry does not start /usr/lib/horalog/horalog: $(grep ^Exec "$root/usr/share/applications/horalog.desktop")"
home="$root/home"
mkdir -p "$home/.config/horalog"
printf '[Settings]\nQty=3\nMinBetween=0\nMaxBetween=1\n' >"$home/.config/horalog/horalog.INI"
run() { env -u XDG_CONFIG_HOME HOME="$home" PATH="$root/usr/bin:$PATH" LC_ALL=C "$@"; }
[ "$(run horalog-cli --version | head -n 1)" = "horalog-cli (Horalog) $version" ] || fail "the installed horalog-cli says '$(run horalog-cli --version)'"
[ "$(run QT_QPA_PLATFORM=offscreen horalog --version | head -n 1)" = "horalog (Horalog) $version" ] || fail "the installed horalog does not answer --version"
# The copyright file in Debian's machine-readable form: every file under one licence, whose
# text it gives.
copyright="$root/usr/share/doc/horalog/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
[ "$(grep -c '^License: Apache-2.0$' "$copyright")" = 2 ] || fail "the copyright file does not give Apache-2.0 for every file and its text"
grep -q 'Unless required by applicable law' "$copyright" || fail "the copyright file lacks the licence's text"
# Each user's settings file: ~/.config/horalog without XDG_CONFIG_HOME, else in it; never
# beside the program, where nobody may write.
lines=$(run horalog-cli --seed 0 | wc -l)
[ "$lines" = 3 ] || fail "horalog-cli made $lines lines, not the 3 of ~/.config/horalog/horalog.INI"
told=$(run horalog-cli --seed 0 -n 1 --verbose 2>&1 >/dev/null | head -n 1)
[ "$told" = "horalog-cli: settings from $home/.config/horalog/horalog.INI" ] || fail "horalog-cli told: $told"
mkdir -p "$root/xdg/horalog"
printf '[Settings]\nQty=5\n' >"$root/xdg/horalog/horalog.INI"
lines=$(run env XDG_CONFIG_HOME="$root/xdg" horalog-cli --seed 0 | wc -l)
[ "$lines" = 5 ] || fail "horalog-cli made $lines lines, not the 5 of \$XDG_CONFIG_HOME/horalog/horalog.INI"
lines=$(run env XDG_CONFIG_HOME=relative/xdg horalog-cli --seed 0 | wc -l)
[ "$lines" = 3 ] || fail "a relative XDG_CONFIG_HOME was not passed over for ~/.config ($lines lines)"
run horalog-cli --help | tr -s '\n ' '  ' | grep -q 'horalog.INI in $XDG_CONFIG_HOME/horalog (~/.config/horalog' ||
  fail "the help does not say where the settings file is"

# The compressed manual pages, rendered with warnings on.
if command -v man >/dev/null; then
  for page in horalog horalog-cli; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on the packaged $page(1): $warnings"
  done
fi

# The Python module's package, from the same build.
python_deb="$package_build/python3-horalog_${version}_$(dpkg --print-architecture).deb"
debs=("$deb")
if grep -q "The Python module horalog is not built" "$build/package.log"; then
  [ ! -e "$python_deb" ] || fail "$python_deb was made without the module"
  echo "the Python module was not built (pybind11-dev, python3-dev): python3-horalog was not checked"
else
  [ -f "$python_deb" ] || fail "no package $python_deb: $(ls "$package_build"/*.deb)"
  debs+=("$python_deb")
  grep -q python <<<"$depends" && fail "the desktop package depends on Python: $depends"
  [ "$(dpkg-deb -f "$python_deb" Package)" = python3-horalog ] || fail "the module's package is not named python3-horalog"
  python_depends=$(dpkg-deb -f "$python_deb" Depends)
  for package in python3 python3-numpy libqt6core6 libical3; do
    grep -q "\b$package\b" <<<"$python_depends" || fail "python3-horalog's Depends lacks $package: $python_depends"
  done
  grep -q "\blibqt6widgets6\b" <<<"$python_depends" && fail "python3-horalog depends on the toolkit: $python_depends"
  [ "$(dpkg-deb -f "$python_deb" Recommends)" = python3-pandas ] || fail "python3-horalog does not recommend python3-pandas"
  python_contents=$(dpkg-deb -c "$python_deb" | awk '{ print $6 }')
  grep -qx '\./usr/lib/python3/dist-packages/horalog\.cpython-[0-9]*-.*\.so' <<<"$python_contents" ||
    fail "python3-horalog lacks the module in /usr/lib/python3/dist-packages: $python_contents"
  for path in ./usr/share/doc/python3-horalog/copyright ./usr/share/doc/python3-horalog/changelog.gz; do
    grep -qxF "$path" <<<"$python_contents" || fail "python3-horalog lacks $path"
  done
  grep -qvE '^\./usr(/|$)' <<<"$python_contents" && fail "python3-horalog has files outside /usr"
  # Unpacked beside the first, the module is the one imported, and makes the lines that the
  # installed horalog-cli makes from the same user's settings file.
  dpkg -x "$python_deb" "$root"
  if [ -x /usr/bin/python3 ]; then
    modules="$root/usr/lib/python3/dist-packages"
    imported=$(run PYTHONPATH="$modules" /usr/bin/python3 -c 'import horalog; print(horalog.__file__)')
    [ "$(dirname "$imported")" = "$modules" ] || fail "import horalog found $imported, not the packaged module"
    from_module=$(run PYTHONPATH="$modules" /usr/bin/python3 -c 'import horalog; print("\n".join(horalog.lines(5, seed=7)))')
    from_cli=$(run horalog-cli --seed 7 -n 5)
    [ "$from_module" = "$from_cli" ] || fail "the packaged module made [$from_module], horalog-cli [$from_cli]"
    : >"$root/empty.INI"
    designed=$(run horalog-cli --seed 7 -n 5 --settings "$root/empty.INI")
    [ "$from_module" != "$designed" ] || fail "the packaged module did not read ~/.config/horalog/horalog.INI"
  else
    echo "/usr/bin/python3 is not there: the packaged module was not imported"
  fi
fi

if command -v lintian >/dev/null; then
  for package in "${debs[@]}"; do
    report=$(lintian --fail-on error,warning "$package" 2>&1) || fail "lintian on $package: $report"
    grep -E '^[EW]:' <<<"$report" && fail "lintian on $package: $report"
  done
else
  echo "lintian is not installed: the packages were not checked by it"
fi
echo "packages ${debs[*]} checked"
