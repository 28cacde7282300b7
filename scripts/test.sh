#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Builds everything and runs every test: the phpt suite on every host (PHP 7.4 thread-safe plain,
# debug and without ext/calendar; Debian's 8.2 without opcache, with it and with its JIT; 8.4
# thread-safe plain, debug and with the JIT; 8.4 non-thread-safe with the JIT), the C++ unit tests
# plain and under ASan+UBSan, the multi-threaded host on both thread-safe series plain and under
# sanitizers, and PHP's own date and time tests of 7.4, 8.2 and 8.4 with and without the module,
# the formatting of changed C++ files, and the stages DEVELOPMENT.md lists. Every stage runs in a PID
# namespace of its own (scripts/stage.sh): one that leaves a process running fails, naming it.
# Exits non-zero on any failure; the last line is "N passed, N failed".
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
jobs=$(nproc)
stage_failed() { record "$1" 0 1; }

# stage LABEL COMMAND...: COMMAND as a stage (scripts/stage.sh). Its counts are the ones it hands
# over through WARPKIT_TALLY (scripts/lib.sh's summary), else one result by its status.
stage() {
    local label=$1 tally status=0 p=0 f=0 s=0 a b c
    shift
    tally=$(mktemp)
    WARPKIT_TALLY=$tally "$root/scripts/stage.sh" "$@" || status=$?
    if [ -s "$tally" ]; then
        while read -r a b c; do p=$((p + a)); f=$((f + b)); s=$((s + c)); done < "$tally"
        [ "$status" -eq 0 ] || [ "$f" -gt 0 ] || f=1
    elif [ "$status" -eq 0 ]; then
        p=1
    else
        f=1
    fi
    rm -f "$tally"
    record "$label" "$p" "$f" "$s"
}

"$root/scripts/stage.sh" "$root/scripts/packages.sh" || exit 1

note "C++ formatting: the files of src/ and unit/ changed since .clang-format came in"
stage "C++ formatting (clang-format)" scripts/format-check.sh

# The ini that turns opcache on, and its tracing JIT with every threshold at 1 so that code is
# compiled at once: opcache_ini <host-prefix> [jit]
opcache_ini() {
    local so
    so=$(cat "$1/opcache.path")
    printf '%s\n' "zend_extension=$so" opcache.enable=1 opcache.enable_cli=1
    [ "${2:-}" != jit ] || printf '%s\n' "${jit_ini[@]}"
}

# phpt suite on one host: run_phpt <label> <host> [plain|opcache|jit]
run_phpt() {
    local label=$1 name=$2 leg=${3:-plain}
    local so host fixture results
    so=$("$root/scripts/build.sh" "$name" | tail -n 1) || { stage_failed "$label (build)"; return; }
    host=$("$root/scripts/host.sh" "$name" | tail -n 1)
    fixture=$("$root/scripts/build-fixture.sh" "$name" | tail -n 1) || { stage_failed "$label (fixture)"; return; }
    heapstat=$("$root/scripts/build-fixture.sh" "$name" heapstat | tail -n 1) || { stage_failed "$label (fixture)"; return; }
    results=$(mktemp)
    # -n: no php.ini, so Debian's conf.d modules stay out; what a leg needs is loaded by hand.
    local ini=("extension=$so")
    if [ "$name" = 8.2 ]; then
        # Debian's shared calendar and intl, loaded as its php.ini would.
        ini=("extension=calendar" "extension=intl" "${ini[@]}")
    fi
    case $leg in
        opcache) mapfile -t -O "${#ini[@]}" ini < <(opcache_ini "$host") ;;
        jit) mapfile -t -O "${#ini[@]}" ini < <(opcache_ini "$host" jit) ;;
    esac
    local args=(-n -q -j"$jobs" -W "$results")
    local extra=""
    for i in "${ini[@]}"; do args+=(-d "$i"); extra="$extra -d $i"; done
    # Tests that start engines of their own (the CLI server) load the same; a test that times out
    # is killed (stage.sh --orphans), and the leg's processes end with it.
    WARPKIT_TEST_INI=$extra WARPKIT_FIXTURE_SO=$fixture WARPKIT_HEAPSTAT_SO=$heapstat TEST_PHP_EXECUTABLE=$host/bin/php \
        "$root/scripts/stage.sh" --orphans "$host/bin/php" -n "$host/lib/php/run-tests.php" "${args[@]}" tests/ \
        > "$cache/phpt-$label.log" 2>&1
    grep '^stage: killed' "$cache/phpt-$label.log" | sed "s/^/  $label: /"
    record_phpt "$label" "$results"
    rm -f "$results"
}

phpt_legs=(
    "7.4-zts 7.4-zts plain"
    "7.4-zts+opcache 7.4-zts opcache"
    "7.4-zts-debug 7.4-zts-debug plain"
    "7.4-zts-nocal 7.4-zts-nocal plain"
    "8.2 8.2 plain"
    "8.2+opcache 8.2 opcache"
    "8.2+jit 8.2 jit"
    "8.4-zts 8.4-zts plain"
    "8.4-zts-debug 8.4-zts-debug plain"
    "8.4-zts+jit 8.4-zts jit"
    "8.4-nts+jit 8.4-nts jit"
)
for leg in "${phpt_legs[@]}"; do
    # shellcheck disable=SC2086
    set -- $leg
    note "phpt suite: $1"
    run_phpt "$@"
done

# C++ unit tests: run_unit <label> <build-dir> [cmake args]
run_unit() {
    local label=$1 dir=$2
    shift 2
    # The build folder sits in the cache, shared by every clone on the machine: one configured
    # from another clone's sources is started afresh.
    if [ -f "$dir/CMakeCache.txt" ] &&
       ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root/unit" "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    if ! cmake -S unit -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" > "$dir.log" 2>&1 ||
       ! cmake --build "$dir" -j"$jobs" >> "$dir.log" 2>&1; then
        tail -n 30 "$dir.log"
        stage_failed "$label (build)"
        return
    fi
    local out total bad status=0
    out=$(cd "$dir" && "$root/scripts/stage.sh" ctest --output-on-failure 2>&1) || status=$?
    total=$(printf '%s\n' "$out" | sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2/p')
    bad=$(printf '%s\n' "$out" | sed -n 's/.*tests passed, \([0-9]*\) tests failed out of.*/\1/p')
    if [ -z "$total" ]; then
        printf '%s\n' "$out" | tail -n 30
        stage_failed "$label"
        return
    fi
    [ "$bad" -eq 0 ] || printf '%s\n' "$out" | grep -E 'Failed|FAILED' | head -n 20
    if [ "$status" -ne 0 ] && [ "$bad" -eq 0 ]; then
        # ctest passed, the stage did not: what it left running.
        printf '%s\n' "$out" | sed -n '/^FAIL /,$p'
        bad=1
        total=$((total + 1))
    fi
    record "$label" $((total - bad)) "$bad"
}

note "unit tests"
mkdir -p "$cache"
run_unit "unit" "$cache/unit"
note "unit tests under ASan+UBSan"
run_unit "unit (sanitizers)" "$cache/unit-sanitize" -DWARPKIT_SANITIZE=ON

for h in 7.4-zts 8.4-zts; do
    note "thread host: $h"
    stage "thread host ($h)" scripts/thread-host.sh --host "$h"
    note "thread host under ASan+UBSan: $h"
    stage "thread host ($h, sanitizers)" scripts/thread-host.sh --host "$h" --sanitize
done

for h in 7.4-zts 8.2 8.4-zts; do
    note "PHP's own date and time tests of $h, with and without the module"
    stage "php's own tests ($h)" scripts/php-tests.sh --host "$h"
done

note "the quick loop: phpize, configure, make, make test on Debian's 8.2"
stage "make test after phpize (8.2)" scripts/quick-loop.sh

note "PECL package: pecl package, pecl install into a throwaway copy of Debian's 8.2 extension folder"
stage "pecl package and install (8.2)" scripts/pecl-check.sh
note "every composer.json: composer validate --strict with Debian sid's Composer (it knows PIE's php-ext)"
stage "composer validate --strict (sid)" scripts/composer-validate.sh
note "PHPUnit helper and its bridges: PHPUnit 9.6 on Debian 12's 8.2"
stage "phpunit helper (9.6, 8.2)" scripts/phpunit-helper-tests.sh debian12
note "PHPUnit helper and its Laravel, Symfony and Carbon bridges: PHPUnit 11.5 on Debian 13's 8.4"
stage "phpunit helper (11.5, Debian 13)" scripts/phpunit-helper-tests.sh trixie
note "PHPUnit helper, its bridges and a Laravel 13 application: PHPUnit 13.4 on Debian sid's 8.4"
stage "phpunit helper (13.4, sid's 8.4)" scripts/phpunit-helper-tests.sh sid-8.4
note "PHPUnit helper: sid's PHPUnit 13.4 on experimental's PHP 8.5"
stage "phpunit helper (13.4, experimental's 8.5)" scripts/phpunit-helper-tests.sh sid-8.5

note "servers: php-fpm behind nginx, Apache's threaded mod_php, Carbon, Laravel, Monolog and an application's PHPUnit suite"
stage "servers and libraries" scripts/server-tests.sh

note "shared clock: php-fpm (plain, JIT), Apache's threaded mod_php, php -S, a CLI loop and its child, Chromium, a follower in other namespaces"
stage "shared clock with the real components" scripts/shared-clock-tests.sh
note "shared clock where users deploy it: two php-fpm pools, two Apache vhosts, requests that plant files, a held lock, runs that die"
stage "shared clock deployed (pools, vhosts, trust, expiry)" scripts/shared-deploy-tests.sh
note "request clocks: four Chromium contexts at once against php-fpm + nginx and Apache's threaded mod_php, hostile tokens, pools and vhosts that switch them off, a chain of services"
stage "request clocks with the real components" scripts/request-clock-tests.sh
note "databases: MariaDB (mysqli, PDO_MySQL) and SQLite following the mock clock, php-fpm's persistent connections and a shared clock"
stage "databases (MariaDB, SQLite)" scripts/database-tests.sh

# phpt suite in a Debian root (scripts/root.sh): run_root_phpt <root> [--jit]
run_root_phpt() {
    local out line status=0
    out=$("$root/scripts/stage.sh" "$root/scripts/root-tests.sh" "$@" 2>&1) || status=$?
    printf '%s\n' "$out" | grep -E '^  |^FAIL ' || true
    line=$(printf '%s\n' "$out" | grep -E '^phpt \(' | tail -n 1)
    [ -n "$line" ] || line="phpt ($1): 0 passed, 1 failed, 0 skipped"
    # shellcheck disable=SC2046
    set -- $(printf '%s\n' "$line" | sed -E 's/^phpt \((.*)\): ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped.*/\1 \2 \3 \4/')
    # A leg that passed and left a process running fails.
    local f=$3
    [ "$status" -eq 0 ] || [ "$f" -gt 0 ] || f=1
    record "phpt ($1)" "$2" "$f" "$4"
}
# Made on first use (once); here, so that the start and end of a root's making show: the legs'
# output is filtered.
for r in sid-8.5 sid-8.4 trixie; do "$root/scripts/stage.sh" "$root/scripts/root.sh" "$r" > /dev/null; done
for leg in "sid-8.5" "sid-8.5 --jit" "sid-8.4" "sid-8.4 --jit" "trixie" "trixie --jit"; do
    note "phpt suite in a Debian root: $leg"
    # shellcheck disable=SC2086
    run_root_phpt $leg
done
note "the suite beside Xdebug, pcov and APCu (8.2) and Xdebug 3.4 and pcov (trixie's 8.4)"
stage "extension matrix" scripts/extension-matrix.sh
note "a PHPUnit run with code coverage, under Xdebug and under pcov, of code that freezes the clock: PHPUnit 9.6 on 8.2, 13.4 on sid's 8.4"
stage "code coverage (Xdebug, pcov)" scripts/coverage-check.sh

summary
