#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# The module in real servers and beside real libraries, each leg on its own:
#
#   fpm         Debian's php-fpm 8.2 (4 static workers, opcache) behind nginx, under a load of
#               requests that freeze or travel to instants of their own and end every way a request
#               can end; every answer is checked, and so are the workers (none dies or is replaced)
#   fpm-jit     the same with the tracing JIT
#   apache      Apache 2.4's event MPM, 16 threads a child, with PHP 8.4 thread-safe mod_php
#               (host 8.4-zts-apache) and opcache: the same load, requests of different threads at
#               once on different instants
#   libraries   the phpt tests of tests/libraries (Carbon, Laravel's support classes, Monolog) on
#               Debian's PHP 8.2, plain and with the tracing JIT
#   app         the PHPUnit suite of tests/libraries/app under Debian's phpunit
#
#   scripts/server-tests.sh [LEG...] [--requests N] [--seed N]
#       every leg by default; N = 6000 requests; the seed draws the load's instants, zones and ends
#
# Installs the Debian packages it needs. Servers listen on 127.0.0.1 only, on ports found free at
# run time, and are stopped when it ends, also on failure. Prints what it checked; the last line
# reads "N passed, N failed"; exits non-zero on any failure.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
contain "$@"
# shellcheck source=../tests/servers/servers.sh
source "$root/tests/servers/servers.sh"

requests=6000
seed=20261224
legs_from "fpm fpm-jit apache apache-jit libraries app" "$@"
servers_prologue || exit 1
check=(php8.2 -n "$root/tests/servers/check.php")
so_82=""
module_82() {
    [ -n "$so_82" ] || so_82=$("$root/scripts/build.sh" 8.2 | tail -n 1) || return 1
}

# The load: one plan for every server leg, a few requests of it ending in a timeout.
targets=$servers_tmp/targets.txt
"${check[@]}" plan "$requests" "$seed" 4 > "$targets" || exit 1

# load_leg <label> <name> <port> [judge options]: the engine's facts, then the load and its verdict.
load_leg() {
    local label=$1 name=$2 port=$3
    shift 3
    local info=$servers_tmp/$name/info.txt resp=$servers_tmp/$name/responses.txt
    echo /clock.php?mode=info > "$info.targets"
    "$client" -p "$port" -c 1 -i "$info.targets" -o "$info" 2>/dev/null || return 1
    "${check[@]}" info "$info" warpkit=1 "${info_opts[@]}" || return 1
    "$client" -p "$port" -c 16 -i "$targets" -o "$resp" -t 60 || return 1
    "${check[@]}" judge "$targets" "$resp" "$label" log="$servers_tmp/$name/php-errors.log" "$@"
}

# fpm_leg <label> [-d K=V]...: php-fpm and nginx started, loaded, checked, stopped.
fpm_leg() {
    local label=$1 name=fpm-$RANDOM
    shift
    module_82 || return 1
    fpm_start "$name" -d "extension=$so_82" "${opcache_82[@]}" "$@" || return 1
    nginx_start "$name-nginx" "$FPM_PORT" || return 1
    local before after rc=0
    before=$(fpm_workers "$name")
    load_leg "$label" "$name" "$NGINX_PORT" workers=4 || rc=1
    after=$(fpm_workers "$name")
    local log
    log=$(server_log "$name")
    # A worker that died is logged by the master and replaced by a new one.
    if grep -E 'exited on signal|exited with code|SIGSEGV|core dumped' "$log"; then
        echo "  FAIL $label: the php-fpm log shows a worker that died"; rc=1
    fi
    if [ "$before" != "$after" ] || [ "$(printf '%s\n' "$after" | wc -l)" -ne 4 ]; then
        echo "  FAIL $label: the workers changed: $(echo $before) -> $(echo $after)"; rc=1
    else
        echo "$label: the 4 workers that started are the 4 that remain ($(echo $after)); the php-fpm log shows no child exiting"
    fi
    servers_stop "$name-nginx"
    servers_stop "$name"
    return $rc
}

apache_leg() {
    local label=$1 name=apache-$RANDOM
    shift
    local host so libphp
    host=$("$root/scripts/host.sh" 8.4-zts-apache | tail -n 1) || return 1
    so=$("$root/scripts/build.sh" 8.4-zts-apache | tail -n 1) || return 1
    libphp=$host/lib/apache2/libphp.so
    apache_start "$name" "$libphp" "extension=$so" "zend_extension=$(cat "$host/opcache.path")" opcache.enable=1 "$@" || return 1
    local before after rc=0
    sleep 1  # the parent starts its children after it listens
    before=$(apache_children "$name")
    load_leg "$label" "$name" "$APACHE_PORT" threads=1 || rc=1
    after=$(apache_children "$name")
    local log
    log=$(server_log "$name")
    if grep -E 'exit signal|Segmentation|core dump' "$log"; then
        echo "  FAIL $label: the Apache log shows a child that died"; rc=1
    fi
    if [ "$before" != "$after" ]; then
        echo "  FAIL $label: the children changed: $(echo $before) -> $(echo $after)"; rc=1
    else
        echo "$label: the children that started are the ones that remain ($(echo $after)); the Apache log shows no child exiting"
    fi
    servers_stop "$name"
    return $rc
}

libraries_leg() {
    local label=$1
    shift
    module_82 || return 1
    local host results
    host=$("$root/scripts/host.sh" 8.2 | tail -n 1) || return 1
    results=$servers_tmp/libraries-$RANDOM.txt
    TEST_PHP_EXECUTABLE=$host/bin/php "$root/scripts/stage.sh" --orphans "$host/bin/php" -n "$host/lib/php/run-tests.php" -n -q \
        -W "$results" -d extension=calendar -d "extension=$so_82" "$@" tests/libraries > "$results.log" 2>&1
    sed "s/^/$label: /" "$results"
    [ -s "$results" ] && ! grep -qvE '^PASS' "$results"
}

app_leg() {
    module_82 || return 1
    php8.2 -n -d extension=dom -d extension=xml -d extension=xmlwriter -d extension=mbstring \
        -d extension=tokenizer -d "extension=$so_82" -d include_path=.:/usr/share/php \
        /usr/bin/phpunit -c "$root/tests/libraries/app/phpunit.xml" --do-not-cache-result
}

for leg in "${legs[@]}"; do
    case $leg in
        fpm)
            note "php-fpm 8.2 behind nginx, opcache, $requests requests at concurrency 16"
            info_opts=()
            fpm_leg "fpm+opcache"; outcome "php-fpm + nginx, opcache" $? ;;
        fpm-jit)
            note "php-fpm 8.2 behind nginx, tracing JIT, $requests requests at concurrency 16"
            info_opts=(jit=1)
            fpm_leg "fpm+jit" "${jit_82[@]}"; outcome "php-fpm + nginx, tracing JIT" $? ;;
        apache)
            note "Apache event MPM, 16 threads a child, PHP 8.4 thread-safe mod_php, $requests requests at concurrency 16"
            info_opts=()
            apache_leg "apache+opcache"; outcome "Apache event MPM, mod_php 8.4 ZTS, opcache" $? ;;
        apache-jit)
            note "Apache event MPM, 16 threads a child, PHP 8.4 thread-safe mod_php, tracing JIT, $requests requests at concurrency 16"
            info_opts=(jit=1)
            apache_leg "apache+jit" "${jit_ini[@]}"; outcome "Apache event MPM, mod_php 8.4 ZTS, tracing JIT" $? ;;
        libraries)
            note "Carbon, Laravel's support classes and Monolog on Debian's PHP 8.2"
            libraries_leg "libraries"; outcome "libraries (PHP 8.2)" $?
            libraries_leg "libraries+jit" "${opcache_82[@]}" "${jit_82[@]}"; outcome "libraries (PHP 8.2, tracing JIT)" $? ;;
        app)
            note "the application suite under Debian's phpunit"
            app_leg; outcome "application suite (phpunit)" $? ;;
    esac
done

summary
