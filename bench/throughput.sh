#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Requests per second of a page that reads the clock (time(), date(), microtime(), gettimeofday(),
# new DateTime(), date_create(), DateTime::createFromFormat(), REQUEST_TIME: tests/servers/clock.php
# ?mode=bench), served with the module loaded on the real clock and without it, side by side in
# one run:
#
#   fpm      Debian's php-fpm 8.2 (4 static workers, opcache) behind nginx: two pools, one with the
#            module, each behind its own nginx
#   apache   Apache's event MPM (16 threads a child) with PHP 8.4 thread-safe mod_php and opcache
#            (host 8.4-zts-apache): two servers, one with the module
#
#   bench/throughput.sh [fpm|apache]... [--rounds N] [--seconds S] [--concurrency N]
#                       defaults: both, 30 rounds of 1 s a side, concurrency 16
#
# Both servers of a pair run at once; the load (tests/servers/loadclient.c, keep-alive, every
# answer checked for status 200 and a body) goes to one at a time, in rounds that alternate which
# comes first, after a warm-up round each. Prints each round, the median requests per second of
# each side, and the ratio with/without: the median of the rounds' own ratios, with the middle half
# of them to show how much the machine itself varies. Only 127.0.0.1, on ports found free at run
# time.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# shellcheck source=../tests/servers/servers.sh
source "$root/tests/servers/servers.sh"

rounds=30
seconds=1
concurrency=16
pairs=()
while [ $# -gt 0 ]; do
    case $1 in
        --rounds) rounds=$2; shift ;;
        --seconds) seconds=$2; shift ;;
        --concurrency) concurrency=$2; shift ;;
        fpm|apache) pairs+=("$1") ;;
        *) echo "usage: $0 [fpm|apache]... [--rounds N] [--seconds S] [--concurrency N]" >&2; exit 2 ;;
    esac
    shift
done
[ ${#pairs[@]} -gt 0 ] || pairs=(fpm apache)

"$root/scripts/packages.sh" > /dev/null || exit 1
servers_packages || exit 1
servers_init
client=$(load_client) || exit 1
targets=$servers_tmp/bench-targets.txt
echo '/clock.php?mode=bench' > "$targets"

# rps <port>: one round of the load; prints its requests per second, or fails.
rps() {
    local out
    out=$("$client" -p "$1" -c "$concurrency" -i "$targets" -s "$seconds") || { echo "$out" >&2; return 1; }
    awk '{ for (i = 1; i < NF; i++) if ($i == "rps") print $(i + 1) }' <<< "$out"
}

# compare <label> <port with the module> <port without>: rounds that alternate which server
# comes first (with, without; without, with; ...), so that a drift of the machine falls on both.
compare() {
    local label=$1 with=$2 without=$3 r a b
    local results=$servers_tmp/rounds-$RANDOM
    rps "$with" > /dev/null && rps "$without" > /dev/null || return 1   # warm-up: opcache, the JIT, caches
    for ((r = 1; r <= rounds; r++)); do
        if [ $((r % 2)) -eq 1 ]; then
            a=$(rps "$with") || return 1; b=$(rps "$without") || return 1
        else
            b=$(rps "$without") || return 1; a=$(rps "$with") || return 1
        fi
        echo "$a $b" >> "$results"
        printf '%s round %2d: with the module %8.0f req/s, without %8.0f req/s\n' "$label" "$r" "$a" "$b"
    done
    # The median of each side, and the median of the rounds' own ratios: each round's two halves
    # ran one right after the other, so a drift of the machine falls on both.
    awk -v l="$label" -v s="$seconds" -v c="$concurrency" '
        function median(v, n) { return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
        function sort(v, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t } }
        { w[NR] = $1; o[NR] = $2; q[NR] = $1 / $2 }
        END {
            n = NR; sort(w, n); sort(o, n); sort(q, n)
            ratio = median(q, n)
            printf "%s: %d rounds of %g s a side at concurrency %d: with the module (real clock) %.0f req/s, without %.0f req/s (medians)\n",
                l, n, s, c, median(w, n), median(o, n)
            printf "%s: ratio with/without %.3f (%+.1f%%, the median of the rounds'"'"' ratios; their middle half %.3f to %.3f): %s\n",
                l, ratio, (ratio - 1) * 100, q[int((n + 3) / 4)], q[int((3 * n + 3) / 4)], (ratio >= 0.98 ? "within 2%" : "NOT within 2%")
        }' "$results"
}

check_page() {  # check_page <port> <warpkit 1|0>: the page answers, with the module or without
    echo '/clock.php?mode=info' > "$servers_tmp/info.targets"
    "$client" -p "$1" -c 1 -i "$servers_tmp/info.targets" -o "$servers_tmp/info.txt" 2>/dev/null || return 1
    local opts=()
    [ "$2" = 1 ] && opts=(warpkit=1)
    php8.2 -n "$root/tests/servers/check.php" info "$servers_tmp/info.txt" "${opts[@]}"
}

status=0
for pair in "${pairs[@]}"; do
    case $pair in
        fpm)
            echo "== php-fpm 8.2 (4 static workers, opcache) behind nginx"
            so=$("$root/scripts/build.sh" 8.2 | tail -n 1) || exit 1
            opcache=(-d zend_extension=opcache.so -d opcache.enable=1)
            fpm_start fpm-with -d "extension=$so" "${opcache[@]}" || exit 1
            nginx_start nginx-with "$FPM_PORT" || exit 1
            with=$NGINX_PORT
            fpm_start fpm-without "${opcache[@]}" || exit 1
            nginx_start nginx-without "$FPM_PORT" || exit 1
            without=$NGINX_PORT
            check_page "$with" 1 && check_page "$without" 0 || exit 1
            compare "php-fpm + nginx" "$with" "$without" || status=1
            servers_stop nginx-with; servers_stop fpm-with; servers_stop nginx-without; servers_stop fpm-without ;;
        apache)
            echo "== Apache event MPM (16 threads a child), PHP 8.4 thread-safe mod_php, opcache"
            host=$("$root/scripts/host.sh" 8.4-zts-apache | tail -n 1) || exit 1
            so=$("$root/scripts/build.sh" 8.4-zts-apache | tail -n 1) || exit 1
            opcache=("zend_extension=$(cat "$host/opcache.path")" opcache.enable=1)
            apache_start apache-with "$host/lib/apache2/libphp.so" "extension=$so" "${opcache[@]}" || exit 1
            with=$APACHE_PORT
            apache_start apache-without "$host/lib/apache2/libphp.so" "${opcache[@]}" || exit 1
            without=$APACHE_PORT
            check_page "$with" 1 && check_page "$without" 0 || exit 1
            compare "Apache mod_php" "$with" "$without" || status=1
            servers_stop apache-with; servers_stop apache-without ;;
    esac
done
exit $status
