#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package Velmo needs to build, run and test.
# Idempotent; prints nothing when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6dbus6 libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libx11-dev libxcb1-dev libxcb-screensaver0-dev libxdamage-dev libfontconfig-dev
  nlohmann-json3-dev
  xvfb xauth dbus dbus-daemon desktop-file-utils openbox
  gnome-keyring
  dpkg-dev lintian appstream qt6-qpa-plugins
  dante-server microsocks tinyproxy
  clang libclang-rt-14-dev clang-format clang-tidy
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# The proxy packages ship services; the tests start their own copies, so
# keep the packaged ones from starting during installation.
policy=/usr/sbin/policy-rc.d
own_policy=0
if [[ ! -e $policy ]]; then
  printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee "$policy" >/dev/null
  "${sudo_cmd[@]}" chmod +x "$policy"
  own_policy=1
fi
trap '[[ $own_policy -eq 1 ]] && "${sudo_cmd[@]}" rm -f "$policy"' EXIT
"${sudo_cmd[@]}" apt-get update -qq >/dev/null
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
