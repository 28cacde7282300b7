#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# A PHPUnit run with code coverage of code that freezes the clock: the application suite
# (tests/libraries/app, whose tests freeze and move the clock) under Debian 12's PHPUnit 9.6 and
# PHP 8.2 with the module, once with Xdebug (XDEBUG_MODE=coverage) and once with pcov. The two
# drivers must report the same lines, and exactly the lines no test runs must be the uncovered
# ones: the expiry and reminder branches that only a mocked clock reaches are covered, the
# malformed-token branch no test takes is not. The last line reads "coverage: N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
"$root/scripts/packages.sh" > /dev/null || exit 1
so=$("$root/scripts/build.sh" 8.2 | tail -n 1) || exit 1
app=$root/tests/libraries/app
work=$(mktemp -d "${TMPDIR:-/tmp}/warpkit-coverage.XXXXXX")
trap 'rm -rf "$work"' EXIT
# run_with <driver> <settings...>: the suite with a coverage driver; clover report in $work/<driver>.xml
run_with() {
  local driver=$1
  shift
  (cd "$app" && php8.2 -n -d extension=dom -d extension=xml -d extension=xmlwriter \
    -d extension=mbstring -d extension=tokenizer "$@" -d "extension=$so" \
    -d include_path=.:/usr/share/php /usr/bin/phpunit -c phpunit.xml --coverage-filter src \
    --coverage-clover "$work/$driver.xml") > "$work/$driver.log" 2>&1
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

XDEBUG_MODE=coverage run_with xdebug -d zend_extension=xdebug
xdebug_ok=$?
(unset XDEBUG_MODE; run_with pcov -d extension=pcov -d pcov.enabled=1 -d "pcov.directory=$app/src")
pcov_ok=$?
check "the suite passes under Xdebug's coverage mode" test "$xdebug_ok" -eq 0
check "the suite passes under pcov" test "$pcov_ok" -eq 0
if [ -s "$work/xdebug.xml" ] && [ -s "$work/pcov.xml" ]; then
  lines_of "$work/xdebug.xml" > "$work/xdebug.lines"
  lines_of "$work/pcov.xml" > "$work/pcov.lines"
  check "Xdebug and pcov report the same lines" cmp -s "$work/xdebug.lines" "$work/pcov.lines"
  never=$(grep -c ':never$' "$work/xdebug.lines")
  check "only the branch no test takes is uncovered (AccessToken.php:28), of $(wc -l < "$work/xdebug.lines") statements" \
    test "$(grep ':never$' "$work/xdebug.lines")" = "AccessToken.php:28:never" -a "$never" -eq 1
else
  check "both drivers wrote a report" false
fi
[ "$failed" -eq 0 ] || tail -n 20 "$work"/*.log
summary coverage
