#!/usr/bin/env bash
# Installs what is missing, builds Velmo and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build build -j "$(nproc)"
if [[ -x build/app/velmo ]]; then
  exec build/app/velmo "$@"
fi
exec build/cli/velmo-cli --help
