#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Runs the phpt suite beside the extensions people load in test runs: on Debian 12's PHP 8.2
# (host "8.2") beside Xdebug 3.2 (coverage and develop), pcov and APCu, and on Debian 13's PHP 8.4
# (root "trixie", scripts/root.sh) beside Xdebug 3.4 (coverage and develop) and pcov; each with the
# other extension loaded before the module and after it.
#
#   scripts/extension-matrix.sh [8.2|trixie]...     (default: both)
#
# Xdebug's mode is given through XDEBUG_MODE: run-tests.php turns xdebug.mode off for every test
# unless the mode comes from the environment. Xdebug is a zend_extension, started after every
# ordinary extension whatever the order of the settings; both orders are run all the same.
# docs/extensions.md says what each combination gives. Prints test.sh's record line per leg and
# "N passed, N failed" last; the status is non-zero on any failure.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"

"$root/scripts/packages.sh" || exit 1

# phpt suite on Debian's 8.2 with one more extension: host_leg <label> <before|after> <env> <setting>...
host_leg() {
  local label=$1 order=$2 env=$3
  shift 3
  local so host fixture results
  so=$("$root/scripts/build.sh" 8.2 | tail -n 1) || { record "$label (build)" 0 1; return; }
  host=$("$root/scripts/host.sh" 8.2 | tail -n 1)
  fixture=$("$root/scripts/build-fixture.sh" 8.2 | tail -n 1) || { record "$label (fixture)" 0 1; return; }
  local ini=("extension=calendar" "extension=intl")
  if [ "$order" = before ]; then ini+=("$@" "extension=$so"); else ini+=("extension=$so" "$@"); fi
  results=$(mktemp)
  local args=(-n -q -j"$(nproc)" -W "$results") extra="" i
  for i in "${ini[@]}"; do args+=(-d "$i"); extra="$extra -d $i"; done
  # shellcheck disable=SC2086
  env $env WARPKIT_TEST_INI="$extra" WARPKIT_FIXTURE_SO="$fixture" TEST_PHP_EXECUTABLE="$host/bin/php" \
    "$root/scripts/stage.sh" --orphans "$host/bin/php" -n "$host/lib/php/run-tests.php" "${args[@]}" tests/ \
    > "$cache/phpt-$label.log" 2>&1
  record_phpt "$label" "$results"
  rm -f "$results"
}

# The same inside the trixie root: root_leg <label> <before|after> <env> <setting>...
root_leg() {
  local label=$1 order=$2 env=$3
  shift 3
  local args=(--label "$label") s out
  for s in "$@"; do args+=("--$order" "$s"); done
  [ -z "$env" ] || args+=(--env "$env")
  out=$("$root/scripts/root-tests.sh" trixie "${args[@]}" 2>&1)
  printf '%s\n' "$out" | grep -vE '^phpt \(' | grep -E '^  |warning' || true
  local line
  line=$(printf '%s\n' "$out" | grep -E '^phpt \(' | tail -n 1)
  [ -n "$line" ] || line="phpt ($label): 0 passed, 1 failed, 0 skipped"
  # shellcheck disable=SC2046
  set -- $(printf '%s\n' "$line" | sed -E 's/.*: ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped.*/\1 \2 \3/')
  record "phpt ($label)" "$1" "$2" "$3"
}

targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(8.2 trixie)
for t in "${targets[@]}"; do
  for order in before after; do
    case $t in
      8.2)
        for mode in coverage develop; do
          host_leg "8.2+xdebug-$mode-$order" "$order" "XDEBUG_MODE=$mode" zend_extension=xdebug
        done
        host_leg "8.2+pcov-$order" "$order" "" extension=pcov pcov.enabled=1
        host_leg "8.2+apcu-$order" "$order" "" extension=apcu apc.enable_cli=1
        ;;
      trixie)
        for mode in coverage develop; do
          root_leg "trixie+xdebug-$mode-$order" "$order" "XDEBUG_MODE=$mode" zend_extension=xdebug
        done
        root_leg "trixie+pcov-$order" "$order" "" extension=pcov pcov.enabled=1
        ;;
      *) echo "unknown target $t; one of: 8.2 trixie" >&2; exit 2 ;;
    esac
  done
done

summary
