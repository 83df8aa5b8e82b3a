#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds
# and what it depends on.
#   velmo_deb.sh <build dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/log" 2>&1 ||
  { cat "$work/log" >&2; fail "cpack"; }
debs=("$work"/velmo_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one velmo_*.deb"
deb=${debs[0]}

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|/$||' | sort >"$work/contents"
for f in ./usr/bin/velmo ./usr/bin/velmo-cli ./usr/share/velmo/Icons/icons.rcc \
         ./usr/share/applications/velmo.desktop \
         ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128}/apps/velmo.png; do
  grep -qx "$f" "$work/contents" || fail "missing from the package: $f"
done
# Nothing of the build tree and nothing outside /usr.
if grep -v -e '^\.$' -e '^\./usr$' -e '^\./usr/' "$work/contents"; then
  fail "files outside /usr"
fi
if grep -e '^\./usr/local' -e 'CMakeFiles' -e '/tests\?/' "$work/contents"; then
  fail "stray files in the package"
fi

[[ $(dpkg-deb -f "$deb" Package) == velmo ]] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6widgets6 libqt6dbus6; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
echo "$(basename "$deb"): Depends: $depends"
