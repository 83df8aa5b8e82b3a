#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from a build tree and checks them as a
# distribution would: lintian (no error, no warning), desktop-file-validate
# and appstreamcli on what they install; then unpacks them into a scratch
# root and runs both programs' --help and --version there without a
# display.
#   scripts/check-packages.sh <build dir>
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-packages: FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
shopt -s nullglob
app=("$work"/out/velmo_*.deb)
cli=("$work"/out/velmo-cli_*.deb)
dbgsym=("$work"/out/*-dbgsym_*.ddeb)
shopt -u nullglob
[[ ${#app[@]} -eq 1 && ${#cli[@]} -eq 1 ]] || fail "expected velmo_*.deb and velmo-cli_*.deb"
[[ ${#dbgsym[@]} -eq 2 ]] || fail "expected two -dbgsym packages, found ${#dbgsym[@]}"
for deb in "${app[0]}" "${cli[0]}" "${dbgsym[@]}"; do
  printf '%s: %s\n' "$(basename "$deb")" "$(du -h "$deb" | cut -f1)"
done

# Overrides, each with its reason, live in packaging/lintian/<package>.
lintian_args=(--fail-on error,warning --display-level '>=warning')
lintian "${lintian_args[@]}" "${app[0]}" "${cli[0]}" "${dbgsym[@]}" ||
  fail "lintian has errors or warnings (above)"
echo "lintian: no error or warning"

# velmo-cli stands alone: no Qt, nothing of the application; the two
# packages share no file, so they install side by side.
cli_depends=$(dpkg-deb -f "${cli[0]}" Depends)
[[ $cli_depends != *qt* && $cli_depends != *velmo* ]] || fail "velmo-cli depends on $cli_depends"
app_depends=$(dpkg-deb -f "${app[0]}" Depends)
for dep in qt6-qpa-plugins "velmo-cli (= $(dpkg-deb -f "${cli[0]}" Version))" libqt6widgets6; do
  [[ $app_depends == *"$dep"* ]] || fail "velmo's Depends lacks $dep: $app_depends"
done
files_of() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {print $6}' | sort; }
shared=$(comm -12 <(files_of "${app[0]}") <(files_of "${cli[0]}"))
[[ -z $shared ]] || fail "both packages hold $shared"

root=$work/root
dpkg -x "${app[0]}" "$root"
dpkg -x "${cli[0]}" "$root"
desktop-file-validate "$root/usr/share/applications/velmo.desktop" ||
  fail "desktop entry"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[[ -f ${metainfo[0]} ]] || fail "no metainfo"
# --no-net: the check must not depend on the screenshots' host.
appstreamcli validate --no-net --pedantic "${metainfo[0]}" || fail "metainfo"

version=$(dpkg-deb -f "${app[0]}" Version)
version=${version%-*}
for program in velmo velmo-cli; do
  for option in --help --version; do
    rc=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
      "$root/usr/bin/$program" "$option" 2>"$work/err") || rc=$?
    [[ $rc -eq 0 ]] || { cat "$work/err" >&2; fail "$program $option ended with $rc"; }
    [[ -s $work/err ]] && { cat "$work/err" >&2; fail "$program $option wrote to stderr"; }
    case $option in
      --help) [[ $out == *"usage: $program"* ]] || fail "$program --help: $out" ;;
      --version) [[ $out == "$program $version" ]] || fail "$program --version: $out" ;;
    esac
  done
done
echo "check-packages: both programs answer --help and --version without a display"
