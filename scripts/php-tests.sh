#!/usr/bin/env bash
# Runs PHP's own date, calendar and time tests of the host version twice, once on the bare host and
# once with warpkit loaded, and compares the outcome of every test. While no script touches the
# clock the module must not change any of them; the few it changes by its mere presence are listed
# with their reason in tests/php-own/known-differences.txt.
#
#   scripts/php-tests.sh [path/to/warpkit.so]
#
# Without an argument it builds the release module first. Exits 0 only when every difference is a
# listed one. The copies of the tests, the per-test results and the .diff/.out files run-tests
# leaves behind stay in $WARPKIT_CACHE/php-own-tests for a look afterwards.
#
# Environment: WARPKIT_CACHE (default .cache), PHP_TESTS_JOBS (default: the number of CPUs).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-$root/.cache}
known=$root/tests/php-own/known-differences.txt
jobs=${PHP_TESTS_JOBS:-$(nproc)}

host=$("$root/scripts/host.sh" | tail -n 1)
php=$host/bin/php
runner=$host/lib/php/run-tests.php
version=$("$php" -r 'echo PHP_VERSION;')
src=$cache/src/php-$version
[ -f "$runner" ] || { echo "no run-tests.php at $runner" >&2; exit 1; }
[ -d "$src/ext/date/tests" ] || { echo "no PHP $version source tree at $src" >&2; exit 1; }

if [ $# -ge 1 ]; then
  so=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
else
  so=$("$root/scripts/build.sh" release | tail -n 1)
fi
[ -f "$so" ] || { echo "no module at $so" >&2; exit 1; }
# A module that does not load would turn every test into a failure; say so plainly instead.
if ! "$php" -n -d "extension=$so" -r 'exit(extension_loaded("warpkit") ? 0 : 1);'; then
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
# The ext/standard tests of microtime(), gettimeofday() and time() outside tests/time (those of
# 7.4 that sit in ext/date/tests come with that folder): microtime's own, those of getrusage()
# that shares its source file, and those of the sleeps that microtime() times.
extra=(
  ext/standard/tests/bug64370_var1.phpt
  ext/standard/tests/bug64370_var2.phpt
  ext/standard/tests/hrtime/hrtime.phpt
  ext/standard/tests/general_functions/getrusage.phpt
  ext/standard/tests/general_functions/getrusage_basic.phpt
  ext/standard/tests/general_functions/sleep_basic.phpt
  ext/standard/tests/general_functions/usleep_basic.phpt
  ext/standard/tests/misc/time_sleep_until_basic.phpt
  ext/standard/tests/misc/time_sleep_until_error1.phpt
  ext/standard/tests/misc/time_nanosleep_basic.phpt
  ext/standard/tests/misc/time_nanosleep_error3.phpt
  ext/standard/tests/misc/time_nanosleep_error4.phpt
  ext/standard/tests/misc/time_nanosleep_error5.phpt
)

work=$cache/php-own-tests
rm -rf "$work"
mkdir -p "$work"

# Lays a fresh copy of the tests under $work/$1 and prints the paths to hand to run-tests.
lay_out() {
  local dest=$work/$1 path
  mkdir -p "$dest"
  for path in "${dirs[@]}"; do
    mkdir -p "$dest/$(dirname "$path")"
    cp -r "$src/$path" "$dest/$path"
    echo "$dest/$path"
  done
  for path in "${extra[@]}"; do
    [ -f "$src/$path" ] || { echo "no test $path in $src" >&2; exit 1; }
    mkdir -p "$dest/$(dirname "$path")"
    cp "$src/$path" "$dest/$path"
    # Helpers a lone test may include from its folder.
    find "$src/$(dirname "$path")" -maxdepth 1 -name '*.inc' -exec cp -n {} "$dest/$(dirname "$path")/" \;
    echo "$dest/$path"
  done
}

# run NAME [run-tests options...]: one pass over a fresh copy; leaves "RESULT<TAB>path" lines,
# paths relative to the source root, in $work/NAME.results.
run() {
  local name=$1
  shift
  local targets
  mapfile -t targets < <(lay_out "$name")
  echo "== $name: running $(find "${targets[@]}" -name '*.phpt' | wc -l) tests" >&2
  (
    cd "$work/$name"
    env -u TEST_PHP_ARGS -u TEST_PHP_CGI_EXECUTABLE -u TEST_PHPDBG_EXECUTABLE \
      NO_INTERACTION=1 SKIP_ONLINE_TESTS=1 TEST_PHP_EXECUTABLE="$php" \
      "$php" -n "$runner" -q "-j$jobs" "$@" -W "$work/$name.raw" "${targets[@]}" \
      > "$work/$name.log" 2>&1 || true
  )
  [ -s "$work/$name.raw" ] || { echo "run-tests wrote no results for $name; see $work/$name.log" >&2; exit 1; }
  sed -e "s#\t$work/$name/#\t#" "$work/$name.raw" | LC_ALL=C sort -t $'\t' -k 2,2 > "$work/$name.results"
  grep -E '^Tests (passed|failed|skipped)|^Expected fail' "$work/$name.log" | sed "s/^/   $name: /" >&2 || true
}

run plain
run warpkit -d "extension=$so"

# Compare, and match each difference against the list of known ones.
LC_ALL=C join -t $'\t' -1 2 -2 2 -a 1 -a 2 -e ABSENT -o 0,1.1,2.1 \
  "$work/plain.results" "$work/warpkit.results" |
awk -F '\t' -v known="$known" '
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
    printf "php'"'"'s own tests: %d compared, %d same, %d known differences, %d unexpected\n", \
      compared, same, knowndiff, unexpected
    exit (unexpected > 0 || compared == 0) ? 1 : 0
  }
'
