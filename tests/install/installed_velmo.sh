#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a temporary DESTDIR under /usr, checks the
# files and the desktop entry, then starts the installed velmo offscreen
# with an empty home: it must find its icons in share/velmo and keep its
# files in the per-user directory, not beside the executable.
#   installed_velmo.sh <build dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
usr=$work/root/usr

for f in bin/velmo bin/velmo-cli share/velmo/Icons/icons.rcc \
         share/applications/velmo.desktop \
         share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/velmo.png \
         share/icons/hicolor/scalable/apps/velmo.svg \
         share/man/man1/velmo.1.gz share/man/man1/velmo-cli.1.gz \
         share/doc/velmo/copyright share/doc/velmo-cli/copyright; do
  [[ -s $usr/$f ]] || fail "not installed: $f"
done
[[ -x $usr/bin/velmo && -x $usr/bin/velmo-cli ]] || fail "programs not executable"
desktop-file-validate "$usr/share/applications/velmo.desktop" || fail "desktop entry invalid"
grep -qx 'Categories=Network;InstantMessaging;' "$usr/share/applications/velmo.desktop" ||
  fail "desktop entry categories"

home=$work/home
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
data=$home/.local/share/Velmo
env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
  XDG_RUNTIME_DIR="$work/run" "$usr/bin/velmo" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 300); do
  [[ -f $data/settings.dat && -f $data/contacts.dat ]] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/log" >&2; fail "velmo ended early"; }
  sleep 0.1
done
[[ -f $data/settings.dat ]] || { cat "$work/log" >&2; fail "no settings.dat in $data"; }
# A missing icon file would hold a message box open and end with 1.
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
pid=
[[ $rc -eq 0 ]] || { cat "$work/log" >&2; fail "velmo ended with $rc"; }
[[ ! -e $usr/bin/settings.dat && ! -e $usr/bin/contacts.dat ]] || fail "files written beside the executable"
echo "installed velmo ran with its data in $data"
