#!/usr/bin/env bash
# Runs the benchmarks on the host alone, with the module on the real clock, and frozen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
host=$("$root/scripts/host.sh" | tail -n 1)
so=$("$root/scripts/build.sh" release | tail -n 1)
php=$host/bin/php
echo "== host alone";          "$php" -n "$root/bench/clock_calls.php" real "$@"
echo "== warpkit, real clock"; "$php" -n -d "extension=$so" "$root/bench/clock_calls.php" real "$@"
echo "== warpkit, frozen";     "$php" -n -d "extension=$so" "$root/bench/clock_calls.php" frozen "$@"
