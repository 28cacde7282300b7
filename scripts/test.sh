#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Builds everything and runs every test: the phpt suite on every host (PHP 7.4 thread-safe plain,
# debug and without ext/calendar; Debian's 8.2 without opcache, with it and with its JIT; 8.4
# thread-safe plain, debug and with the JIT; 8.4 non-thread-safe with the JIT), the C++ unit tests
# plain and under ASan+UBSan, the multi-threaded host on both thread-safe series plain and under
# sanitizers, and PHP's own date and time tests of 7.4, 8.2 and 8.4 with and without the module.
# Exits non-zero on any failure; the last line is "N passed, N failed".
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
jobs=$(nproc)
passed=0
failed=0
skipped=0
failures=()

note() { printf '\n== %s\n' "$*"; }
record() {  # record <label> <passed> <failed> [skipped]
    passed=$((passed + $2))
    failed=$((failed + $3))
    skipped=$((skipped + ${4:-0}))
    [ "$3" -eq 0 ] || failures+=("$1: $3 failed")
    printf '%s: %d passed, %d failed, %d skipped\n' "$1" "$2" "$3" "${4:-0}"
}
stage_failed() { record "$1" 0 1; }

"$root/scripts/packages.sh" || exit 1

# The ini that turns opcache on, and its tracing JIT with every threshold at 1 so that code is
# compiled at once: opcache_ini <host-prefix> [jit]
opcache_ini() {
    local so
    so=$(cat "$1/opcache.path")
    printf '%s\n' "zend_extension=$so" opcache.enable=1 opcache.enable_cli=1
    if [ "${2:-}" = jit ]; then
        printf '%s\n' opcache.jit=tracing opcache.jit_buffer_size=64M opcache.jit_hot_func=1 \
            opcache.jit_hot_loop=1 opcache.jit_hot_return=1 opcache.jit_hot_side_exit=1
    fi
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
    # Tests that start engines of their own (the CLI server) load the same.
    WARPKIT_TEST_INI=$extra WARPKIT_FIXTURE_SO=$fixture WARPKIT_HEAPSTAT_SO=$heapstat TEST_PHP_EXECUTABLE=$host/bin/php \
        "$host/bin/php" -n "$host/lib/php/run-tests.php" "${args[@]}" tests/ > "$cache/phpt-$label.log" 2>&1
    local p f s
    p=$(grep -c '^PASS' "$results")
    s=$(grep -c '^SKIP' "$results")
    f=$(grep -cvE '^(PASS|SKIP)' "$results")
    grep -vE '^(PASS|SKIP)' "$results" | sed "s/^/  $label: /"
    rm -f "$results"
    record "phpt ($label)" "$p" "$f" "$s"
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
    local out total bad
    out=$(cd "$dir" && ctest --output-on-failure 2>&1)
    total=$(printf '%s\n' "$out" | sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2/p')
    bad=$(printf '%s\n' "$out" | sed -n 's/.*tests passed, \([0-9]*\) tests failed out of.*/\1/p')
    if [ -z "$total" ]; then
        printf '%s\n' "$out" | tail -n 30
        stage_failed "$label"
        return
    fi
    [ "$bad" -eq 0 ] || printf '%s\n' "$out" | grep -E 'Failed|FAILED' | head -n 20
    record "$label" $((total - bad)) "$bad"
}

note "unit tests"
mkdir -p "$cache"
run_unit "unit" "$cache/unit"
note "unit tests under ASan+UBSan"
run_unit "unit (sanitizers)" "$cache/unit-sanitize" -DWARPKIT_SANITIZE=ON

# Single-result stages: run_check <label> <command...>
run_check() {
    local label=$1
    shift
    if "$@"; then record "$label" 1 0; else record "$label" 0 1; fi
}

for h in 7.4-zts 8.4-zts; do
    note "thread host: $h"
    run_check "thread host ($h)" scripts/thread-host.sh --host "$h"
    note "thread host under ASan+UBSan: $h"
    run_check "thread host ($h, sanitizers)" scripts/thread-host.sh --host "$h" --sanitize
done

for h in 7.4-zts 8.2 8.4-zts; do
    note "PHP's own date and time tests of $h, with and without the module"
    run_check "php's own tests ($h)" scripts/php-tests.sh --host "$h"
done

note "the quick loop: phpize, configure, make, make test on Debian's 8.2"
run_check "make test after phpize (8.2)" scripts/quick-loop.sh

note "PECL package: pecl package, pecl install into a throwaway copy of Debian's 8.2 extension folder"
run_check "pecl package and install (8.2)" scripts/pecl-check.sh
note "PHPUnit helper and its bridges: PHPUnit 9.6 on Debian 12's 8.2"
run_check "phpunit helper (9.6, 8.2)" scripts/phpunit-helper-tests.sh debian12
note "PHPUnit helper and its Laravel, Symfony and Carbon bridges: PHPUnit 11.5 on Debian 13's 8.4"
run_check "phpunit helper (11.5, Debian 13)" scripts/phpunit-helper-tests.sh trixie

note "servers: php-fpm behind nginx, Apache's threaded mod_php, Carbon, Laravel, Monolog and an application's PHPUnit suite"
run_check "servers and libraries" scripts/server-tests.sh

note "shared clock: php-fpm (plain, JIT), Apache's threaded mod_php, php -S, a CLI loop and its child, Chromium, a follower in other namespaces"
run_check "shared clock with the real components" scripts/shared-clock-tests.sh

# phpt suite in a Debian root (scripts/root.sh): run_root_phpt <root> [--jit]
run_root_phpt() {
    local out line
    out=$("$root/scripts/root-tests.sh" "$@" 2>&1)
    printf '%s\n' "$out" | grep -E '^  ' || true
    line=$(printf '%s\n' "$out" | grep -E '^phpt \(' | tail -n 1)
    [ -n "$line" ] || line="phpt ($1): 0 passed, 1 failed, 0 skipped"
    # shellcheck disable=SC2046
    set -- $(printf '%s\n' "$line" | sed -E 's/^phpt \((.*)\): ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped.*/\1 \2 \3 \4/')
    record "phpt ($1)" "$2" "$3" "$4"
}
for leg in "sid-8.5" "sid-8.5 --jit" "trixie" "trixie --jit"; do
    note "phpt suite in a Debian root: $leg"
    # shellcheck disable=SC2086
    run_root_phpt $leg
done
note "the suite beside Xdebug, pcov and APCu (8.2) and Xdebug 3.4 and pcov (trixie's 8.4)"
run_check "extension matrix" scripts/extension-matrix.sh
note "a PHPUnit run with code coverage, under Xdebug and under pcov, of code that freezes the clock"
run_check "code coverage (Xdebug, pcov)" scripts/coverage-check.sh

note "summary"
for f in "${failures[@]+"${failures[@]}"}"; do echo "  $f"; done
echo "$skipped skipped"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
