#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test:
# first the layout check, then the normal build, the Debian packages and
# the naming check, then the fuzz targets for a few seconds each, then the
# engine and its tests under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

# Every C++ file as .clang-format lays it out (scripts/check-format.sh --fix).
scripts/check-format.sh

# Every source file names its licence (scripts/check-licence.sh --fix).
scripts/check-licence.sh

cmake --preset default >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

# The Debian packages as a distribution takes them: lintian, the desktop
# entry, the metainfo, and both programs run from the unpacked packages.
scripts/check-packages.sh build

# Every name as .clang-tidy spells it (scripts/check-naming.sh; names are fixed by hand).
scripts/check-naming.sh build

# Every parser of remote or stored input, fuzzed for a few seconds each.
scripts/run-fuzzers.sh 5

cmake --preset asan >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs")
