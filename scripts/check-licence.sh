#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names its licence in its first lines (after a shebang).
# --fix adds the line where it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
tag='SPDX-License-Identifier: GPL-3.0-or-later'
fix=0
[[ ${1:-} == --fix ]] && fix=1

missing=0
while IFS= read -r -d '' f; do
  head -n 3 "$f" | grep -q 'SPDX-License-Identifier:' && continue
  if [[ $fix -eq 0 ]]; then
    echo "no licence line: $f"
    missing=1
    continue
  fi
  case "$f" in
    *.cpp | *.h) line="// $tag" ;;
    *) line="# $tag" ;;
  esac
  if head -n 1 "$f" | grep -q '^#!'; then
    { head -n 1 "$f"; echo "$line"; tail -n +2 "$f"; } >"$f.spdx"
  else
    { echo "$line"; cat "$f"; } >"$f.spdx"
  fi
  chmod --reference="$f" "$f.spdx"
  mv "$f.spdx" "$f"
done < <(git ls-files -z -- '*.cpp' '*.h' '*.sh' 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '.ci/run')

if [[ $missing -ne 0 ]]; then
  echo "check-licence: run scripts/check-licence.sh --fix" >&2
  exit 1
fi
