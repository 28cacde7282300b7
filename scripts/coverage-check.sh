#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# A PHPUnit run with code coverage of code that freezes the clock: the application suite
# (tests/libraries/app, whose tests freeze and move the clock) with the module, once with Xdebug
# (XDEBUG_MODE=coverage) and once with pcov, on two PHPUnit majors:
#   debian12  Debian 12's PHPUnit 9.6 and PHP 8.2 (Xdebug 3.2, pcov);
#   sid-8.4   PHPUnit 13.4 and PHP 8.4 in the sid-8.4 root (scripts/root.sh; Xdebug 3.4, pcov), the
#             module built there (scripts/root-tests.sh --build-only), failing on any deprecation.
# On each, the two drivers must report the same lines, and exactly the lines no test runs must be
# the uncovered ones: the expiry and reminder branches that only a mocked clock reaches are
# covered, the malformed-token branch no test takes is not.
#
#   scripts/coverage-check.sh [debian12] [sid-8.4]     (default: both)
#
# The last line reads "coverage: N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
legs=("$@")
[ ${#legs[@]} -gt 0 ] || legs=(debian12 sid-8.4)
work=$(mktemp -d "${TMPDIR:-/tmp}/warpkit-coverage.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The extensions PHPUnit needs, loaded by hand (-n: no php.ini; 8.2 has ctype built in).
phpunit_exts=(-d extension=ctype -d extension=dom -d extension=xml -d extension=xmlwriter -d extension=mbstring -d extension=tokenizer)

# run_debian12 <driver> <settings...>: the suite with a coverage driver; clover report in $work/<driver>.xml
run_debian12() {
  local driver=$1
  shift
  (cd "$root/tests/libraries/app" && php8.2 -n "${phpunit_exts[@]}" "$@" -d "extension=$so" \
    -d include_path=.:/usr/share/php /usr/bin/phpunit -c phpunit.xml --do-not-cache-result --coverage-filter src \
    --coverage-clover "$work/$driver.xml") > "$work/$driver.log" 2>&1
}

# run_sid <driver> <settings...>: the same in the sid-8.4 root, the report copied out.
run_sid() {
  local driver=$1 status=0
  shift
  "$root/scripts/in-root.sh" "$dir" env ${XDEBUG_MODE:+XDEBUG_MODE=$XDEBUG_MODE} sh -c 'cd "$1" && shift && exec "$@"' sh \
    "$inner/tests/libraries/app" php8.4 -n "${phpunit_exts[@]}" "$@" -d "extension=$inner/modules/warpkit.so" \
    -d include_path=.:/usr/share/php /usr/bin/phpunit -c phpunit.xml --do-not-record-test-run-history \
    --fail-on-deprecation --fail-on-phpunit-deprecation --fail-on-notice --coverage-filter src \
    --coverage-clover "$inner/coverage-$driver.xml" > "$work/$driver.log" 2>&1 || status=$?
  mv "$dir$inner/coverage-$driver.xml" "$work/$driver.xml" 2>/dev/null
  return "$status"
}

# Each statement line as "file:line:count>0" (the path made relative).
lines_of() {
  php8.2 -n -d extension=simplexml -r '
    $x = simplexml_load_file($argv[1]);
    foreach ($x->xpath("//file") as $f) {
        foreach ($f->line as $l) {
            if ((string) $l["type"] === "stmt") {
                echo basename((string) $f["name"]), ":", $l["num"], ":", (int) $l["count"] > 0 ? "run" : "never", "\n";
            }
        }
    }' "$1" | sort
}

# leg <name> <runner> <pcov.directory>
leg() {
  local name=$1 run=$2 src=$3 xdebug_ok pcov_ok
  rm -f "$work"/*.xml "$work"/*.log
  XDEBUG_MODE=coverage "$run" xdebug -d zend_extension=xdebug
  xdebug_ok=$?
  (unset XDEBUG_MODE; "$run" pcov -d extension=pcov -d pcov.enabled=1 -d "pcov.directory=$src")
  pcov_ok=$?
  check "$name: the suite passes under Xdebug's coverage mode" test "$xdebug_ok" -eq 0
  check "$name: the suite passes under pcov" test "$pcov_ok" -eq 0
  if [ -s "$work/xdebug.xml" ] && [ -s "$work/pcov.xml" ]; then
    lines_of "$work/xdebug.xml" > "$work/xdebug.lines"
    lines_of "$work/pcov.xml" > "$work/pcov.lines"
    check "$name: Xdebug and pcov report the same lines" cmp -s "$work/xdebug.lines" "$work/pcov.lines"
    local never
    never=$(grep -c ':never$' "$work/xdebug.lines")
    check "$name: only the branch no test takes is uncovered (AccessToken.php:28), of $(wc -l < "$work/xdebug.lines") statements" \
      test "$(grep ':never$' "$work/xdebug.lines")" = "AccessToken.php:28:never" -a "$never" -eq 1
  else
    check "$name: both drivers wrote a report" false
  fi
  [ "$xdebug_ok" -eq 0 ] && [ "$pcov_ok" -eq 0 ] || tail -n 20 "$work"/*.log
}

"$root/scripts/packages.sh" > /dev/null || exit 1
for l in "${legs[@]}"; do
  case $l in
    debian12)
      so=$("$root/scripts/build.sh" 8.2 | tail -n 1) || { check "debian12: the module builds" false; continue; }
      leg "PHPUnit 9.6, 8.2" run_debian12 "$root/tests/libraries/app/src" ;;
    sid-8.4)
      dir=$("$root/scripts/root.sh" sid-8.4 | tail -n 1) &&
        inner=$("$root/scripts/root-tests.sh" sid-8.4 --build-only | tail -n 1) ||
        { check "sid-8.4: the root and the module in it" false; continue; }
      leg "PHPUnit 13.4, sid's 8.4" run_sid "$inner/tests/libraries/app/src" ;;
    *) echo "usage: $0 [debian12] [sid-8.4]" >&2; exit 2 ;;
  esac
done
summary coverage
