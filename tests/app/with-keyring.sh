#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test inside `dbus-run-session` with a private gnome-keyring (secret
# service only), unlocked with a known password, in a scratch home that is
# removed afterwards. The test learns of it from VELMO_TEST_KEYRING.
set -eu
scratch=$(mktemp -d)
trap 'kill "${GNOME_KEYRING_PID:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
eval "$(printf 'velmo-test' | gnome-keyring-daemon --unlock --components=secrets | sed 's/^/export /')"
export VELMO_TEST_KEYRING=1
"$@"
