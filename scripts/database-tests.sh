#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# The databases' clock with the real components: Debian's MariaDB server, started here as nobody
# on a socket in a private folder (no networking, no service of the machine), and Debian's 8.2
# with php8.2-mysql (mysqlnd, mysqli, PDO_MySQL) and php8.2-sqlite3. Each leg on its own:
#
#   phpt   tests/database on 8.2 with the database modules loaded, the module last and first
#   fpm    php-fpm 8.2 behind nginx: persistent connections (PDO and mysqli's p:) across requests
#          of one worker, after a request that ended frozen and one that died of a fatal error;
#          a pool following a shared clock, inserting rows while the test moves that clock
#   sid    tests/database in the Debian sid root sid-8.4 (scripts/root.sh; MariaDB 11.8, php8.4-mysql,
#          Laravel 13), with the root's own server; skipped while that root is not made
#
#   scripts/database-tests.sh [LEG...]      every leg by default
#
# Where MariaDB cannot be installed, says so and skips. Prints "LABEL: N passed, N failed"
# for each leg and last "N passed, N failed"; exits non-zero on any failure.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
contain "$@"
# shellcheck source=../tests/servers/servers.sh
source "$root/tests/servers/servers.sh"

legs_from "phpt fpm sid" "$@"

if [ "$(id -u)" -ne 0 ]; then
    echo "database: skipped: the server runs as nobody and the workers as www-data; run as root"
    skipped=1
    summary
    exit
fi
if ! apt_install mariadb-server-core mariadb-client-core php8.2-mysql php8.2-sqlite3 > /dev/null 2>&1 ||
   ! command -v mariadbd > /dev/null || ! command -v mariadb-install-db > /dev/null; then
    echo "database: skipped: Debian's mariadb-server-core, mariadb-client-core, php8.2-mysql or php8.2-sqlite3 cannot be installed here"
    skipped=1
    summary
    exit
fi
servers_prologue || exit 1
so_82=$("$root/scripts/build.sh" 8.2 | tail -n 1) || exit 1
host_82=$("$root/scripts/host.sh" 8.2 | tail -n 1) || exit 1
db_modules=(-d extension=mysqlnd -d extension=mysqli -d extension=pdo -d extension=pdo_mysql
            -d extension=pdo_sqlite -d extension=sqlite3)

# shellcheck source=../tests/database/mariadb.sh
source "$root/tests/database/mariadb.sh"
clock_dir=""
trap 'mariadb_stop; servers_cleanup; [ -z "$clock_dir" ] || rm -rf "$clock_dir"' EXIT
# secure_timestamp=SUPER lets root set a session's timestamp and refuses it to `plain`.
started_at=$(date +%s)
if ! mariadb_start --secure-timestamp=SUPER; then
    outcome "mariadbd starts as nobody on a socket of its own" 1
    summary
    exit
fi
if ! mariadb_sql -e "CREATE USER IF NOT EXISTS plain@localhost; GRANT ALL ON \`warpkit\\_%\`.* TO plain@localhost;
             CREATE DATABASE IF NOT EXISTS warpkit_fpm;
             CREATE TABLE warpkit_fpm.made (label VARCHAR(64) PRIMARY KEY, made DATETIME(6) DEFAULT CURRENT_TIMESTAMP(6))"; then
    outcome "the server takes the tests' user and tables" 1
    summary
    exit
fi
db_socket=$mariadb_socket
echo "mariadbd $(mariadb_sql -N -e 'SELECT VERSION()') as nobody on $db_socket, ready after $(since "$started_at")"
export WARPKIT_MYSQL_SOCKET=$db_socket

phpt_leg() {  # phpt_leg LABEL SLUG INI...: tests/database on 8.2 with the ini given
    local label=$1 log=$cache/phpt-$2.log results
    shift 2
    results=$(mktemp)
    # The same settings for the engines the tests start themselves (tests/child.inc, php -S).
    WARPKIT_TEST_INI=" $*" TEST_PHP_EXECUTABLE=$host_82/bin/php "$root/scripts/stage.sh" --orphans "$host_82/bin/php" -n \
        "$host_82/lib/php/run-tests.php" -n -q -j4 -W "$results" "$@" tests/database > "$log" 2>&1
    grep '^stage: killed' "$log" | sed "s/^/  $label: /"
    record_phpt "$label" "$results"
    rm -f "$results"
}

fpm_leg() {
    local name=fpm-db dir=$servers_tmp/fpm-db
    mkdir -p "$dir"
    cp "$root/tests/database/fpm/page.php" "$servers_tmp/www/db.php"
    chmod a+r "$servers_tmp/www/db.php"
    clock_dir=$(mktemp -d /run/warpkit-database-tests.XXXXXX) && chmod 0755 "$clock_dir" || return 1
    local clock=$clock_dir/db.clock port_p port_s
    port_p=$(free_port)
    port_s=$(free_port)
    # A pool of www-data: pool NAME PORT CHILDREN [K=V]... (a php_admin_value of each K=V).
    pool() {
        printf '[%s]\nuser = www-data\ngroup = www-data\nlisten = 127.0.0.1:%s\npm = static\n' "$1" "$2"
        printf 'pm.max_children = %s\ncatch_workers_output = yes\nenv[WARPKIT_MYSQL_SOCKET] = %s\n' "$3" "$db_socket"
        printf 'php_admin_value[error_log] = %s\n' "$dir/$1.log"
        local kv
        for kv in "${@:4}"; do printf 'php_admin_value[%s] = %s\n' "${kv%%=*}" "${kv#*=}"; done
    }
    {
        printf '[global]\npid = %s\nerror_log = %s\ndaemonize = no\n' "$dir/php-fpm.pid" "$dir/php-fpm.log"
        pool persistent "$port_p" 1
        pool shared "$port_s" 2 "warpkit.shared_clock=$clock" warpkit.mock_database=1
    } > "$dir/php-fpm.conf"
    install -m 0666 /dev/null "$dir/persistent.log"
    install -m 0666 /dev/null "$dir/shared.log"
    servers_spawn "$name" "$dir/php-fpm.log" php-fpm8.2 -n -F -y "$dir/php-fpm.conf" \
        "${db_modules[@]}" -d "extension=$so_82" -d date.timezone=UTC -d display_errors=0 -d log_errors=1
    wait_listening "$name" "$port_p" && wait_listening "$name" "$port_s" || { outcome "php-fpm starts" 1; return; }
    local web_p web_s
    web_p=$(free_port)
    web_s=$(free_port)
    nginx_write_conf "$dir" "$(nginx_fastcgi_server "$web_p" "$port_p")" "$(nginx_fastcgi_server "$web_s" "$port_s")"
    servers_spawn "$name-nginx" "$dir/nginx-error.log" nginx -p "$dir" -c "$dir/nginx.conf" -e "$dir/nginx-error.log"
    wait_listening "$name-nginx" "$web_p" && wait_listening "$name-nginx" "$web_s" || { outcome "nginx starts" 1; return; }

    # Each request on the worker's one persistent connection: one frozen after one frozen (mysqli
    # starts a p: session afresh on reuse: it must be told the instant again), the real clock after
    # one that ended frozen and after one that died of a fatal error.
    local api end line prev id now r last_end=""
    local url="http://127.0.0.1:$web_p/db.php?do=persistent"
    for api in pdo mysqli; do
        prev=$(curl -s "$url&api=$api&end=frozen")
        for end in frozen real fatal real; do
            line=$(curl -s "$url&api=$api&end=$end")
            read -r id now <<< "$line"
            r=0
            [ "${prev%% *}" = "$id" ] || r=1
            if [ "$end" = real ]; then
                php8.2 -n -r 'exit(abs(strtotime($argv[1] . " UTC") - time()) <= 2 ? 0 : 1);' "$now" || r=1
            else
                [ "$now" = "2012-03-04 05:06:07.500000" ] || r=1
            fi
            echo "  $api: after \"$prev\", a request $([ "$end" = real ] && echo "on the real clock" || echo "ending $end") answered \"$line\""
            outcome "fpm, $api persistent connection: $end in the request after one that ended ${last_end:-frozen}" "$r"
            last_end=$end
            prev=$line
        done
        last_end=""
    done
    grep -q 'warpkit_no_such_function' "$dir/persistent.log" ||
        { echo "  the fatal error is not in the pool's log"; outcome "fpm: the fatal requests died as meant" 1; }

    # The shared clock: rows inserted by the pool while the test freezes and moves it.
    local control=(php8.2 -n -d "extension=$so_82" -d warpkit.shared_clock_control=1)
    local at want
    r=0
    for at in 1330837567.25 2000000000 real; do
        if [ "$at" = real ]; then
            "${control[@]}" -r 'warpkit_shared_return($argv[1]);' "$clock" || r=1
        else
            "${control[@]}" -r 'warpkit_shared_freeze(new DateTimeImmutable("@" . $argv[1]), $argv[2]);' "$at" "$clock" || r=1
        fi
        sleep 0.2
        line=$(curl -s "http://127.0.0.1:$web_s/db.php?do=insert&label=at-$at")
        if [ "$at" = real ]; then
            php8.2 -n -r 'exit(abs(strtotime($argv[1] . " UTC") - time()) <= 2 ? 0 : 1);' "$line" || r=1
        else
            want=$(php8.2 -n -r 'echo (new DateTimeImmutable("@" . $argv[1]))->format("Y-m-d H:i:s.u");' "$at")
            [ "$line" = "$want" ] || r=1
        fi
        echo "  shared clock $at: the row inserted by the pool reads \"$line\""
    done
    outcome "fpm, a pool following the shared clock: its rows' DEFAULT CURRENT_TIMESTAMP(6) is the shared instant" "$r"
    if grep -E 'exited on signal|SIGSEGV|core dumped' "$dir/php-fpm.log"; then
        outcome "fpm: no worker crashed" 1
    fi
    servers_stop "$name-nginx"
    servers_stop "$name"
    rm -rf "$clock_dir"
}

# The module built in the root (scripts/root-tests.sh --build-only); then the root's own server
# and tests/database with its PHP.
sid_leg() {
    local name=sid-8.4 dir=$cache/roots/sid-8.4 label="database, sid-8.4"
    if [ ! -f "$dir.complete" ]; then
        echo "$label: skipped: the root $name is not made (scripts/root.sh $name)"
        record "phpt ($label)" 0 0 1
        return
    fi
    local inner log=$cache/phpt-database-$name.log
    if ! inner=$("$root/scripts/root-tests.sh" "$name" --build-only | tail -n 1); then
        echo "$label: the module does not build in the root warning-free"
        record "phpt ($label)" 0 1 0
        return
    fi
    in_sid() { "$root/scripts/in-root.sh" "$dir" "$@"; }
    local outer_socket=$mariadb_socket outer_dir=$mariadb_dir outer_pid=$mariadb_pid
    mariadb_root=$dir
    if mariadb_start --secure-timestamp=SUPER &&
       mariadb_sql -e "CREATE USER IF NOT EXISTS plain@localhost; GRANT ALL ON \`warpkit\\_%\`.* TO plain@localhost"; then
        echo "$label: mariadbd $(mariadb_sql -N -e 'SELECT VERSION()') in the root"
        local api results=$inner/phpt-database-results.txt
        api=$(in_sid php-config8.4 --phpapi)
        rm -f "$dir$results"
        "$root/scripts/stage.sh" --orphans "$root/scripts/in-root.sh" "$dir" \
            env WARPKIT_MYSQL_SOCKET="$mariadb_socket" TEST_PHP_EXECUTABLE=/usr/bin/php8.4 \
            sh -c 'cd "$1" && shift && exec "$@"' sh "$inner" /usr/bin/php8.4 -n \
            "/usr/lib/php/$api/build/run-tests.php" -n -q -j4 -W "$results" \
            -d extension=mysqlnd -d extension=mysqli -d extension=pdo -d extension=pdo_mysql \
            -d extension=pdo_sqlite -d extension=sqlite3 -d extension=mbstring -d extension=ctype \
            -d extension=tokenizer -d "extension=$inner/modules/warpkit.so" tests/database > "$log" 2>&1
        touch "$dir$results"
        record_phpt "$label" "$dir$results"
    else
        record "phpt ($label)" 0 1 0
    fi
    mariadb_stop
    mariadb_root=""
    mariadb_socket=$outer_socket mariadb_dir=$outer_dir mariadb_pid=$outer_pid
}

for leg in "${legs[@]}"; do
    case $leg in
        phpt)
            phpt_leg "database, 8.2" database-8.2 "${db_modules[@]}" -d "extension=$so_82"
            phpt_leg "database, 8.2, the module first" database-8.2-first -d "extension=$so_82" "${db_modules[@]}" ;;
        fpm) fpm_leg ;;
        sid) sid_leg ;;
    esac
done
summary
