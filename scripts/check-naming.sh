#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the names in every source file of the engine, the application,
# velmo-cli and the benchmarks against .clang-tidy (T types, F private
# fields, CamelCase functions, k constants). Needs a configured build tree
# for its compile commands (default: build).
#   scripts/check-naming.sh [build-dir]
# There is no --fix: clang-tidy's renames split names that begin with F
# (FlapSeq became FLapSeq) and clash when one header is fixed from several
# translation units, so names are changed by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tidy=${CLANG_TIDY:-clang-tidy}
runner=${RUN_CLANG_TIDY:-run-clang-tidy}
for tool in "$tidy" "$runner"; do
  if ! command -v "$tool" >/dev/null; then
    echo "check-naming: $tool is not installed" >&2
    exit 2
  fi
done
if [[ ! -f $build/compile_commands.json ]]; then
  echo "check-naming: no $build/compile_commands.json (configure first)" >&2
  exit 2
fi
# Only our own translation units; the generated Qt sources are not ours.
files='^'"$PWD"'/(icq|app|cli|bench)/.*\.cpp$'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$runner" -quiet -clang-tidy-binary "$(command -v "$tidy")" -p "$build" \
  -j "$(nproc)" "$files" >"$log" 2>&1 || true
# clang-tidy colours its output even into a file.
sed -i 's/\x1b\[[0-9;]*m//g' "$log"
mapfile -t found < <(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u)
if [[ ${#found[@]} -eq 0 ]]; then
  if grep -q 'error:' "$log"; then
    cat "$log" >&2
    echo "check-naming: clang-tidy failed" >&2
    exit 2
  fi
  echo "check-naming: every name follows .clang-tidy"
  exit 0
fi
printf '%s\n' "${found[@]}"
echo "check-naming: ${#found[@]} names differ from .clang-tidy"
exit 1
