#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# The readers' table on Debian's 8.2 and the 7.4 ZTS host, drawn as one chart:
#
#   bench/chart.sh [OUT]        OUT: the folder for the figures and the chart (default bench/chart)
#
# Runs bench/readers.sh on each host with the readers of the chart (BENCH_SET=chart), in eight
# columns (the host alone, the module on the real clock, frozen, travel x10, travel x2.5, the
# shared clock real and frozen, libfaketime), BENCH_ROUNDS rounds (default 30) of BENCH_PASSES
# passes (default 3), every round on one pinned CPU (BENCH_CPU, default the idlest this script may
# use, chosen once), the columns' batches interleaved as readers.sh does. A round's figure is its
# best pass; the table holds the median over the rounds, the ratio to the host alone of the same
# round, and that ratio's quartiles (the spread). Writes OUT/HOST.txt (the table, with the machine
# and the date) and OUT/HOST.tsv (its figures) per host, and OUT/readers.png, drawn by Debian's
# gnuplot (installed with apt when missing). Takes about 80 s.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/bench/chart}
mkdir -p "$out"
hosts=(${BENCH_HOSTS:-8.2 7.4-zts})
export BENCH_SET=chart BENCH_ROUNDS=${BENCH_ROUNDS:-30} BENCH_PASSES=${BENCH_PASSES:-3}
export BENCH_REQUEST_BATCHES=0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
if ! command -v gnuplot > /dev/null; then
  echo "installing gnuplot-nox" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get install -y -qq gnuplot-nox > /dev/null 2>&1 || {
    $sudo apt-get update -qq >&2
    $sudo apt-get install -y -qq gnuplot-nox >&2
  }
fi

# One CPU for the whole run, so every round of both hosts runs where the others did: the one idle
# the longest over 0.3 s.
idle() { awk '/^cpu[0-9]/ { print substr($1, 4), $5 }' /proc/stat; }
if [ -z "${BENCH_CPU:-}" ]; then
  before=$(idle); sleep 0.3; after=$(idle)
  BENCH_CPU=$(join <(echo "$before" | sort) <(echo "$after" | sort) |
    awk '{ d = $3 - $2; if (d >= best) { best = d; cpu = $1 } } END { print cpu }')
fi
export BENCH_CPU

stamp="$(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) CPUs ($(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')), kernel $(uname -r); pinned to CPU $BENCH_CPU"
for host in "${hosts[@]}"; do
  rm -rf "$out/run-$host"
  BENCH_OUT=$out/run-$host "$root/bench/readers.sh" "$host" > "$out/run-$host.log"
  prefix=$("$root/scripts/host.sh" "$host" | tail -n 1)
  {
    echo "$stamp"
    head -n 1 "$out/run-$host.log"
    "$prefix/bin/php" -n "$root/bench/readers.php" summary "$out/run-$host" "$host" "$out/$host.tsv"
  } > "$out/$host.txt"
  rm -rf "$out/run-$host" "$out/run-$host.log"
  cat "$out/$host.txt"
  echo
done

# The chart: one panel per host, the ratio to the host alone per reader and column (log scale),
# the bars the medians, the whiskers the quartiles; the lines mark 1 and the targets 1.10 and 1.15.
plot=$(mktemp "${TMPDIR:-/tmp}/warpkit-chart.XXXXXX")
trap 'rm -f "$plot"' EXIT
{
  echo "set terminal pngcairo size 1400,$((420 * ${#hosts[@]})) font 'DejaVu Sans,10'"
  echo "set output '$out/readers.png'"
  echo "set multiplot layout ${#hosts[@]},1 title 'warpkit: ns per call over the host alone ($stamp)'"
  echo "set style data histograms"
  echo "set style histogram errorbars gap 1.5 lw 1"
  echo "set style fill solid 0.8 border -1"
  echo "set logscale y 2"
  echo "set yrange [0.125:4]"
  echo "set ytics ('1/8' 0.125, '1/4' 0.25, '1/2' 0.5, '1' 1, '1.1' 1.1, '1.5' 1.5, '2' 2, '3' 3, '4' 4)"
  echo "set grid ytics"
  echo "set xtics rotate by -20 scale 0"
  echo "set key outside right top vertical"
  echo "set datafile separator '\t'"
  echo "set ylabel 'ratio to the host alone'"
  for host in "${hosts[@]}"; do
    echo "set title 'host $host'"
    # Columns of the TSV: reader, host ns, then per column ns, ratio, q1, q3 from field 3.
    echo "plot \\"
    i=0
    for name in 'module, real' 'frozen' 'travel x10' 'travel x2.5' 'libfaketime' 'shared, real' 'shared, frozen'; do
      f=$((3 + 4 * i))
      echo "  '$out/$host.tsv' using $((f + 1)):$((f + 2)):$((f + 3)):xtic(1) title '$name', \\"
      i=$((i + 1))
    done
    echo "  1 with lines lc rgb 'black' lw 1 notitle, 1.1 with lines lc rgb 'red' dt 2 notitle, 1.15 with lines lc rgb 'orange' dt 2 notitle"
  done
  echo "unset multiplot"
} > "$plot"
gnuplot "$plot"
echo "chart: $out/readers.png"
