#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of tests/fuzz with clang (preset "fuzz", in
# build-fuzz/) and runs each for a few seconds from its corpus in
# tests/fuzz/corpus/<target>/. New inputs go to build-fuzz/corpus/, never
# into the repository; a crash, leak or timeout is kept in
# build-fuzz/findings/<target>/ and fails the run. Skips, saying why, when
# clang or its libFuzzer runtime is missing.
#
#   scripts/run-fuzzers.sh [seconds per target, default 5] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true

if ! command -v clang++ >/dev/null; then
  echo "run-fuzzers: SKIPPED, clang++ is not installed (scripts/install-deps.sh installs it)"
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "run-fuzzers: SKIPPED, clang's libFuzzer runtime is missing (libclang-rt-14-dev)"
  exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j "$(nproc)"

if [[ $# -gt 0 ]]; then
  targets=("$@")
else
  mapfile -t targets <build-fuzz/fuzzers.txt
fi
passed=0
failed=()
for name in "${targets[@]}"; do
  [[ -n $name ]] || continue
  work=build-fuzz/corpus/$name
  findings=build-fuzz/findings/$name
  log=build-fuzz/findings/$name.log
  mkdir -p "$work" "$findings"
  if build-fuzz/tests/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
    echo "run-fuzzers: $name ok ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" |
      grep -o '[0-9]*$' || echo '?') runs)"
    passed=$((passed + 1))
  else
    echo "run-fuzzers: $name FAILED, input kept in $findings/:"
    tail -n 30 "$log"
    failed+=("$name")
  fi
done
echo "run-fuzzers: ${#targets[@]} targets, $passed ok, ${#failed[@]} failed ${failed[*]:-}"
[[ ${#failed[@]} -eq 0 ]]
