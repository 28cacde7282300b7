#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Runs PHP's own date, calendar and time tests of a host's series twice, once on the bare host and
# once with warpkit loaded, and compares the outcome of every test. While no script touches the
# clock the module must not change any of them; the few it changes by its mere presence are listed
# with their reason in tests/php-own/known-differences-SERIES.txt (one file per PHP series).
#
#   scripts/php-tests.sh [--host NAME] [path/to/warpkit.so]
#
# NAME is a host of scripts/host.sh: 7.4-zts (the default), 8.2 or 8.4-zts (the other variants of
# those series work too). The tests come from the series' source tree (scripts/host.sh --src), so
# Debian's 8.2 binary runs the tests of the nearest source it can get; both passes run on the same
# binary, so only a difference between them counts. Without a module path it builds one with
# scripts/build.sh NAME. Every run is `php -n`: no php.ini, so Debian's conf.d modules stay out;
# where ext/calendar is a shared module (Debian's 8.2) both passes load it by hand.
#
# Exits 0 only when every difference is a listed one. The copies of the tests, the per-test results
# and the .diff/.out files run-tests leaves behind stay in $WARPKIT_CACHE/php-own-tests-NAME.
#
# Environment: WARPKIT_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/warpkit), PHP_TESTS_JOBS
# (default: the number of CPUs).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
jobs=${PHP_TESTS_JOBS:-$(nproc)}

name=7.4-zts
so=""
while [ $# -gt 0 ]; do
  case $1 in
    --host) name=${2:?usage: $0 [--host NAME] [path/to/warpkit.so]}; shift 2 ;;
    --host=*) name=${1#--host=}; shift ;;
    -*) echo "usage: $0 [--host NAME] [path/to/warpkit.so]" >&2; exit 2 ;;
    *) so=$1; shift ;;
  esac
done
series=${name%%-*}
case $series in
  7.4|8.2|8.4) ;;
  *) echo "no PHP series for host $name" >&2; exit 2 ;;
esac
known=$root/tests/php-own/known-differences-$series.txt
[ -f "$known" ] || { echo "no list of known differences at $known" >&2; exit 1; }

host=$("$root/scripts/host.sh" "$name" | tail -n 1)
php=$host/bin/php
runner=$host/lib/php/run-tests.php
src=$("$root/scripts/host.sh" --src "$series" | tail -n 1)
[ -f "$runner" ] || { echo "no run-tests.php at $runner" >&2; exit 1; }
[ -d "$src/ext/date/tests" ] || { echo "no PHP $series source tree at $src" >&2; exit 1; }
version=$("$php" -n -r 'echo PHP_VERSION;')
echo "== host $name: PHP $version, tests of $(basename "$src")" >&2

if [ -n "$so" ]; then
  so=$(cd "$(dirname "$so")" && pwd)/$(basename "$so")
else
  so=$("$root/scripts/build.sh" "$name" | tail -n 1)
fi
[ -f "$so" ] || { echo "no module at $so" >&2; exit 1; }

# The ini of both passes: ext/calendar where the host has it as a shared module.
base_ini=()
if ! "$php" -n -r 'exit(extension_loaded("calendar") ? 0 : 1);'; then
  if "$php" -n -d extension=calendar -r 'exit(extension_loaded("calendar") ? 0 : 1);' 2>/dev/null; then
    base_ini=(-d extension=calendar)
  else
    echo "note: host $name has no ext/calendar; its tests skip in both passes" >&2
  fi
fi
# A module that does not load would turn every test into a failure; say so plainly instead.
if ! "$php" -n "${base_ini[@]}" -d "extension=$so" -r 'exit(extension_loaded("warpkit") ? 0 : 1);'; then
  echo "the host does not load $so" >&2
  exit 1
fi

# Whole folders, relative to the source root: run-tests writes its artifacts beside each test,
# and tests reach the .inc files of their folder.
dirs=(
  ext/date/tests
  ext/calendar/tests
  ext/standard/tests/time
)
# Single tests from elsewhere; those a series does not have are left out. The microtime(),
# gettimeofday() and time() tests sit in ext/date/tests and come with that folder.
extra=(
  # Those of getrusage() and hrtime(), which share their source with microtime(), and of the
  # sleeps that microtime() times.
  ext/standard/tests/bug64370_var1.phpt
  ext/standard/tests/bug64370_var2.phpt
  ext/standard/tests/hrtime/hrtime.phpt
  ext/standard/tests/hrtime/hrtime_array.phpt
  ext/standard/tests/general_functions/getrusage.phpt
  ext/standard/tests/general_functions/getrusage_basic.phpt
  ext/standard/tests/general_functions/sleep_basic.phpt
  ext/standard/tests/general_functions/usleep_basic.phpt
  ext/standard/tests/misc/gh14774.phpt
  ext/standard/tests/misc/time_sleep_until_basic.phpt
  ext/standard/tests/misc/time_sleep_until_error1.phpt
  ext/standard/tests/misc/time_nanosleep_basic.phpt
  ext/standard/tests/misc/time_nanosleep_error3.phpt
  ext/standard/tests/misc/time_nanosleep_error4.phpt
  ext/standard/tests/misc/time_nanosleep_error5.phpt
  # The engine's and Reflection's view of the date functions and of DateTime's methods, whose
  # records the module takes over: signatures in inheritance checks, default values, calls
  # through closures and reflection, constructor errors.
  Zend/tests/bug54043.phpt
  Zend/tests/closure_call_internal.phpt
  Zend/tests/parameter_default_values/internal_declaration_error_int.phpt
  Zend/tests/parameter_default_values/internal_declaration_error_null.phpt
  Zend/tests/type_declarations/variance/internal_parent.phpt
  Zend/tests/type_declarations/variance/internal_parent/unresolvable_inheritance_check_param.phpt
  Zend/tests/type_declarations/variance/internal_parent/unresolvable_inheritance_check_return.phpt
  ext/reflection/tests/ReflectionClass_newInstanceWithoutConstructor.phpt
  ext/reflection/tests/bug80299.phpt
  ext/reflection/tests/internal_parameter_default_value/ReflectionParameter_getDefaultValueConstantName_Internal.phpt
  ext/reflection/tests/internal_parameter_default_value/ReflectionParameter_getDefaultValue_Internal.phpt
  ext/reflection/tests/internal_parameter_default_value/ReflectionParameter_isDefaultValueAvailable_Internal.phpt
  ext/reflection/tests/internal_parameter_default_value/ReflectionParameter_isDefaultValueConstant_Internal.phpt
  ext/reflection/tests/internal_parameter_default_value/ReflectionParameter_toString_Internal.phpt
  ext/reflection/tests/internal_parameter_default_value/check_all.phpt
  tests/classes/bug65768.phpt
  tests/lang/023.phpt
  tests/lang/compare_objects_basic2.phpt
)

work=$cache/php-own-tests-$name
rm -rf "$work"
mkdir -p "$work"

# A test of the run itself, so that a pass that silently runs without the module, with a php.ini,
# or without ext/calendar cannot pass for a clean comparison: probe NAME prints the one of pass NAME.
probe=warpkit-probe/pass.phpt
calendar=$("$php" -n "${base_ini[@]}" -r 'echo extension_loaded("calendar") ? "true" : "false";')
probe() {
  local loaded=false
  [ "$1" = warpkit ] && loaded=true
  cat <<PHPT
--TEST--
The $1 pass runs without php.ini, with ext/calendar as the host has it, warpkit loaded: $loaded
--FILE--
<?php
var_dump(php_ini_loaded_file(), extension_loaded('calendar'), extension_loaded('warpkit'));
?>
--EXPECT--
bool(false)
bool($calendar)
bool($loaded)
PHPT
}

# Lays a fresh copy of the tests under $work/$1 and prints the paths to hand to run-tests.
lay_out() {
  local dest=$work/$1 path
  mkdir -p "$dest/$(dirname "$probe")"
  probe "$1" > "$dest/$probe"
  echo "$dest/$probe"
  for path in "${dirs[@]}"; do
    [ -d "$src/$path" ] || continue
    mkdir -p "$dest/$(dirname "$path")"
    cp -r "$src/$path" "$dest/$path"
    echo "$dest/$path"
  done
  for path in "${extra[@]}"; do
    [ -f "$src/$path" ] || continue
    mkdir -p "$dest/$(dirname "$path")"
    cp "$src/$path" "$dest/$path"
    # Helpers a lone test may include from its folder.
    find "$src/$(dirname "$path")" -maxdepth 1 -name '*.inc' -exec cp -n {} "$dest/$(dirname "$path")/" \;
    echo "$dest/$path"
  done
}

# run PASS [run-tests options...]: one pass over a fresh copy; leaves "RESULT<TAB>path" lines,
# paths relative to the source root, in $work/PASS.results.
run() {
  local pass=$1
  shift
  local targets
  mapfile -t targets < <(lay_out "$pass")
  echo "== $pass: running $(( $(find "${targets[@]}" -name '*.phpt' | wc -l) - 1 )) tests and a probe of the pass" >&2
  (
    cd "$work/$pass"
    env -u TEST_PHP_ARGS -u TEST_PHP_CGI_EXECUTABLE -u TEST_PHPDBG_EXECUTABLE -u PHPRC \
      -u PHP_INI_SCAN_DIR NO_INTERACTION=1 SKIP_ONLINE_TESTS=1 TEST_PHP_EXECUTABLE="$php" \
      "$root/scripts/stage.sh" --orphans "$php" -n "$runner" -n -q "-j$jobs" "${base_ini[@]}" "$@" \
      -W "$work/$pass.raw" "${targets[@]}" > "$work/$pass.log" 2>&1 || true
  )
  # A test that timed out: run-tests killed its shell, stage.sh the test.
  grep '^stage: killed' "$work/$pass.log" | sed "s/^/   $pass: /" >&2 || true
  [ -s "$work/$pass.raw" ] || { echo "run-tests wrote no results for $pass; see $work/$pass.log" >&2; exit 1; }
  sed -e "s#\t$work/$pass/#\t#" "$work/$pass.raw" | LC_ALL=C sort -t $'\t' -k 2,2 > "$work/$pass.results"
  grep -E '^Tests (passed|failed|skipped)|^Expected fail' "$work/$pass.log" | sed "s/^/   $pass: /" >&2 || true
}

run plain
run warpkit -d "extension=$so"

for pass in plain warpkit; do
  if ! grep -qxF "PASSED"$'\t'"$probe" "$work/$pass.results"; then
    echo "the $pass pass did not run as meant (see $work/$pass.log and $work/$pass/${probe%.phpt}.diff)" >&2
    exit 1
  fi
  grep -vxF "PASSED"$'\t'"$probe" "$work/$pass.results" > "$work/$pass.results.tmp"
  mv "$work/$pass.results.tmp" "$work/$pass.results"
done

# A test that answers differently with and without the module is run again alone, serially, in
# both passes, twice at most: a host test that depends on the machine's timing (two clock reads
# apart, a busy 2-core machine) may fail by itself now and then; only a difference that stays is one.
rerun_one() {  # rerun_one PASS PATH [run-tests options...]: prints the test's result
  local pass=$1 path=$2 raw
  shift 2
  raw=$(mktemp)
  (
    cd "$work/$pass"
    env -u TEST_PHP_ARGS -u TEST_PHP_CGI_EXECUTABLE -u TEST_PHPDBG_EXECUTABLE -u PHPRC \
      -u PHP_INI_SCAN_DIR NO_INTERACTION=1 SKIP_ONLINE_TESTS=1 TEST_PHP_EXECUTABLE="$php" \
      "$root/scripts/stage.sh" --orphans "$php" -n "$runner" -n -q "${base_ini[@]}" "$@" -W "$raw" \
      "$work/$pass/$path" > /dev/null 2>&1 || true
  )
  cut -f 1 "$raw" | head -n 1
  rm -f "$raw"
}
LC_ALL=C join -t $'\t' -1 2 -2 2 -o 0,1.1,2.1 "$work/plain.results" "$work/warpkit.results" |
  awk -F '\t' '$2 != $3 { print $1 }' > "$work/differing"
while IFS= read -r path; do
  for attempt in 1 2; do
    a=$(rerun_one plain "$path")
    b=$(rerun_one warpkit "$path" -d "extension=$so")
    if [ -n "$a" ] && [ "$a" = "$b" ]; then
      echo "   $path: differed once, ran alike alone ($a) on attempt $attempt" >&2
      for pass in plain warpkit; do
        awk -F '\t' -v OFS='\t' -v p="$path" -v r="$a" '$2 == p { $1 = r } { print }' \
          "$work/$pass.results" > "$work/$pass.results.tmp" && mv "$work/$pass.results.tmp" "$work/$pass.results"
      done
      break
    fi
  done
done < "$work/differing"

# Compare, and match each difference against the list of known ones.
LC_ALL=C join -t $'\t' -1 2 -2 2 -a 1 -a 2 -e ABSENT -o 0,1.1,2.1 \
  "$work/plain.results" "$work/warpkit.results" |
awk -F '\t' -v known="$known" -v host="$name" '
  function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
  BEGIN {
    while ((getline line < known) > 0) {
      if (line ~ /^[ \t]*(#|$)/) continue
      if ((i = index(line, "\t")) > 0) { path = substr(line, 1, i - 1); why = substr(line, i + 1) }
      else if ((i = index(line, " # ")) > 0) { path = substr(line, 1, i - 1); why = substr(line, i + 3) }
      else { path = line; why = "(no reason given)" }
      path = trim(path)
      reason[path] = trim(why)
      order[++listed] = path
    }
  }
  {
    compared++
    if ($2 == $3) { same++; next }
    if ($1 in reason) {
      printf "known       %s: %s without warpkit, %s with it (%s)\n", $1, $2, $3, reason[$1]
      knowndiff++
      seen[$1] = 1
    } else {
      printf "UNEXPECTED  %s: %s without warpkit, %s with it\n", $1, $2, $3
      unexpected++
    }
  }
  END {
    for (k = 1; k <= listed; k++)
      if (!(order[k] in seen))
        printf "note: listed as a known difference but the same in this run: %s\n", order[k]
    printf "php'"'"'s own tests (%s): %d compared, %d same, %d known differences, %d unexpected\n", \
      host, compared, same, knowndiff, unexpected
    exit (unexpected > 0 || compared == 0) ? 1 : 0
  }
'
