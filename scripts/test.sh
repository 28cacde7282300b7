#!/usr/bin/env bash
# Builds everything and runs every test: the phpt suite on the release, debug (leak-reporting) and
# calendar-less hosts, the C++ unit tests plain and under ASan+UBSan, the multi-threaded host plain
# and under sanitizers, and PHP's own date and time tests with and without the module.
# Exits non-zero on any failure; the last line is "N passed, N failed".
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cache=${WARPKIT_CACHE:-$root/.cache}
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

# phpt suite on one host: run_phpt <label> <host-variant> [ini...]
run_phpt() {
    local label=$1 variant=$2
    shift 2
    local so host results
    so=$("$root/scripts/build.sh" "$variant" | tail -n 1) || { stage_failed "$label (build)"; return; }
    case $variant in
        release) host=$cache/php-7.4-zts ;;
        debug) host=$cache/php-7.4-zts-debug ;;
        nocal) host=$cache/php-7.4-zts-nocal ;;
    esac
    local fixture
    fixture=$("$root/scripts/build-fixture.sh" "$variant" | tail -n 1) || { stage_failed "$label (fixture)"; return; }
    results=$(mktemp)
    local args=(-q -j"$jobs" -W "$results" -d "extension=$so")
    for ini in "$@"; do args+=(-d "$ini"); done
    WARPKIT_FIXTURE_SO=$fixture TEST_PHP_EXECUTABLE=$host/bin/php \
        "$host/bin/php" "$host/lib/php/run-tests.php" "${args[@]}" tests/ > "$cache/phpt-$label.log" 2>&1
    local p f s
    p=$(grep -c '^PASS' "$results")
    s=$(grep -c '^SKIP' "$results")
    f=$(grep -cvE '^(PASS|SKIP)' "$results")
    grep -vE '^(PASS|SKIP)' "$results" | sed "s/^/  $label: /"
    rm -f "$results"
    record "phpt ($label)" "$p" "$f" "$s"
}

note "phpt suite, release host"
run_phpt release release
note "phpt suite, debug host (leaks fail the test)"
run_phpt debug debug
note "phpt suite, host without ext/calendar"
run_phpt nocal nocal

# C++ unit tests: run_unit <label> <build-dir> [cmake args]
run_unit() {
    local label=$1 dir=$2
    shift 2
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

if [ -x scripts/thread-host.sh ]; then
    note "thread host"
    run_check "thread host" scripts/thread-host.sh
    note "thread host under ASan+UBSan"
    run_check "thread host (sanitizers)" scripts/thread-host.sh --sanitize
fi

if [ -x scripts/php-tests.sh ]; then
    note "PHP's own date and time tests, with and without the module"
    run_check "php's own tests" scripts/php-tests.sh
fi

note "summary"
for f in "${failures[@]+"${failures[@]}"}"; do echo "  $f"; done
echo "$skipped skipped"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
