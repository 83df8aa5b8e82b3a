#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The three throughput ratios against a raw loopback socket, in one run:
# engine send / raw write, engine receive / raw read, velmo-cli receive /
# raw read, each the median of REPETITIONS (default 5). Run from the
# directory holding the benchmark programs (build-rel/bench); an argument
# names another one.
set -eu
cd "${1:-.}"
reps=${REPETITIONS:-5}
json=$(mktemp)
trap 'rm -f "$json"' EXIT
ratios() {
  awk -F'[:,]' '
    /"name"/ { name = $0 ~ /_median",/ ? $2 : ""; gsub(/[" ]/, "", name); sub(/\/.*/, "", name) }
    name != "" && /"ratio_wall"/ { wall[name] = $2 + 0 }
    name != "" && /"ratio_cpu"/ { cpu[name] = $2 + 0 }
    END { for (n in wall) printf "%s %.3f %.3f\n", n, wall[n], cpu[n] }' "$json"
}
{
  ./bench_engine_throughput --benchmark_filter='^BM_Engine(Send|Receive)/' \
    --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out_format=json --benchmark_out="$json" >/dev/null
  ratios
  ./bench_cli_throughput --benchmark_filter='^BM_CliReceive/' \
    --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out_format=json --benchmark_out="$json" >/dev/null
  ratios
} | awk '
  BEGIN { label["BM_EngineSend"] = "engine send / raw write";
          label["BM_EngineReceive"] = "engine receive / raw read";
          label["BM_CliReceive"] = "velmo-cli receive / raw read" }
  { wall[$1] = $2; cpu[$1] = $3 }
  END { printf "%-30s %10s %10s\n", "", "ratio_wall", "ratio_cpu";
        split("BM_EngineSend BM_EngineReceive BM_CliReceive", order, " ");
        for (i = 1; i <= 3; ++i)
          printf "%-30s %10.3f %10.3f\n", label[order[i]], wall[order[i]], cpu[order[i]] }'
