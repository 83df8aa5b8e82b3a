#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Velmo (only the program and what it
# needs, not the tests and benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build build -j "$(nproc)" --target velmo
exec build/app/velmo "$@"
