#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from the build tree and checks what each
# holds and what it depends on: velmo (the application) and velmo-cli
# (the console client, no Qt).
#   velmo_deb.sh <build dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/log" 2>&1 ||
  { cat "$work/log" >&2; fail "cpack"; }
shopt -s nullglob
app=("$work"/velmo_*.deb)
cli=("$work"/velmo-cli_*.deb)
shopt -u nullglob
[[ ${#app[@]} -eq 1 && ${#cli[@]} -eq 1 ]] || fail "expected one velmo_*.deb and one velmo-cli_*.deb"

contents() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|/$||' | sort; }
contents "${app[0]}" >"$work/app"
contents "${cli[0]}" >"$work/cli"
for f in ./usr/bin/velmo ./usr/share/velmo/Icons/icons.rcc \
         ./usr/share/applications/velmo.desktop \
         ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/velmo.png \
         ./usr/share/icons/hicolor/scalable/apps/velmo.svg \
         ./usr/share/man/man1/velmo.1.gz \
         ./usr/share/doc/velmo/copyright ./usr/share/doc/velmo/changelog.Debian.gz; do
  grep -qx "$f" "$work/app" || fail "missing from velmo: $f"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' "$work/app" || fail "no metainfo in velmo"
for f in ./usr/bin/velmo-cli ./usr/share/man/man1/velmo-cli.1.gz \
         ./usr/share/doc/velmo-cli/copyright ./usr/share/doc/velmo-cli/changelog.Debian.gz; do
  grep -qx "$f" "$work/cli" || fail "missing from velmo-cli: $f"
done
grep -q '/bin/velmo-cli$' "$work/app" && fail "velmo holds velmo-cli"
# Nothing of the build tree and nothing outside /usr.
for list in "$work/app" "$work/cli"; do
  if grep -v -e '^\.$' -e '^\./usr$' -e '^\./usr/' "$list"; then
    fail "files outside /usr"
  fi
  if grep -e '^\./usr/local' -e 'CMakeFiles' -e '/tests\?/' "$list"; then
    fail "stray files in the package"
  fi
done

[[ $(dpkg-deb -f "${app[0]}" Package) == velmo ]] || fail "package name"
[[ $(dpkg-deb -f "${cli[0]}" Package) == velmo-cli ]] || fail "package name"
version=$(dpkg-deb -f "${app[0]}" Version)
[[ $version == *-* ]] || fail "no Debian revision in $version"
depends=$(dpkg-deb -f "${app[0]}" Depends)
for dep in libc6 libstdc++6 libqt6widgets6 libqt6dbus6 qt6-qpa-plugins "velmo-cli (= $version)"; do
  [[ $depends == *"$dep"* ]] || fail "velmo's Depends lacks $dep: $depends"
done
cli_depends=$(dpkg-deb -f "${cli[0]}" Depends)
[[ $cli_depends == *libc6* && $cli_depends != *qt* ]] || fail "velmo-cli's Depends: $cli_depends"
echo "$(basename "${app[0]}"): Depends: $depends"
echo "$(basename "${cli[0]}"): Depends: $cli_depends"
