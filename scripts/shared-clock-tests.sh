#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# The shared clock with the real components: the test moves it with bin/warpkit-clock while they
# run, and checks every answer against the history of the states it set. Each leg on its own:
#
#   fpm         Debian's php-fpm 8.2 (4 static workers, opcache) behind nginx, under a load of
#               requests at concurrency 16 while the clock goes through frozen, travelling and real
#               states; some requests mock their own clock meanwhile. As root the workers run as
#               www-data and the controller as nobody, trusted by warpkit.shared_clock_owner;
#               then a pool without that setting answers from the real clock, one warning a worker
#   fpm-jit     the same load on php-fpm with the tracing JIT (every threshold at 1)
#   apache      Apache 2.4's event MPM, 16 threads a child, PHP 8.4 thread-safe mod_php (host
#               8.4-zts-apache) and opcache: the same load
#   cli         `php -S` under the same load, a long-running CLI loop and its proc_open() child
#               (which follows through its own ini, the file named by an environment variable)
#   browser     headless Chromium (Debian's) driven by Playwright loads a page of php-fpm, the test
#               moves the shared clock and reloads; Playwright's own clock mocks the browser's side
#   namespaces  a follower in mount and network namespaces of its own, the state folder
#               bind-mounted into it, follows the controller outside
#
#   scripts/shared-clock-tests.sh [LEG...] [--requests N] [--seed N]
#       every leg by default; N = 4000 requests a server leg
#
# An answer passes when some state in force while its request ran gives exactly that reading, as
# the host alone formats it (tests/servers/shared/judge.php); a state counts as in force until
# 100 ms after the command that replaced it ended (10 ms is the promise: the slack keeps a loaded
# machine from failing the test). Nothing here is timed: the delay a follower showed is reported,
# and a follower must see every state, in order, a state being held until it is seen or far
# longer than the delay promised.
#
# Installs what it needs: Debian's packages (php-fpm, nginx, Apache, chromium, nodejs, npm) and
# playwright-core from the npm registry into the cache folder (never a browser of its own).
# Servers listen on 127.0.0.1 only and are stopped when it ends. The last line reads
# "N passed, N failed"; exits non-zero on any failure.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
contain "$@"
# shellcheck source=../tests/servers/servers.sh
source "$root/tests/servers/servers.sh"

requests=4000
seed=20261225
legs_from "fpm fpm-jit apache cli browser namespaces" "$@"

# playwright-core: a release that states Node 18 in its engines (Debian 12's nodejs).
playwright_version=1.49.1
node_dir=$servers_cache/node

servers_prologue || exit 1
judge=(php8.2 -n "$root/tests/servers/shared/judge.php")
cp "$root/tests/servers/shared/page.php" "$root/tests/servers/shared/readings.inc" "$servers_tmp/www/"
chmod a+r "$servers_tmp/www/"*

so_82=""
clock_bin=""
module_82() {
    [ -n "$so_82" ] && return 0
    local built
    built=$("$root/scripts/build.sh" 8.2 | tail -n 1) || return 1
    # Copies others may read, the module and the command: the controller may run as another user
    # than this one, and the clone may sit in a folder only its owner can enter.
    so_82=$servers_tmp/warpkit-8.2.so
    cp "$built" "$so_82" && chmod 644 "$so_82" || return 1
    clock_bin=$servers_tmp/bin/warpkit-clock
    # bin/warpkit-clock runs the package's ../phpunit/bin/warpkit-clock: the same layout.
    mkdir -p "$servers_tmp/bin" "$servers_tmp/phpunit/bin" &&
        chmod 755 "$servers_tmp/bin" "$servers_tmp/phpunit" "$servers_tmp/phpunit/bin" &&
        cp "$root/bin/warpkit-clock" "$servers_tmp/bin/" &&
        cp "$root/phpunit/bin/warpkit-clock" "$servers_tmp/phpunit/bin/" &&
        chmod 755 "$clock_bin" "$servers_tmp/phpunit/bin/warpkit-clock"
}

# The shared clock of a leg: a folder of its own, 0755, owned by the user that moves the clock, in
# a folder of /run that root makes for the run: followers refuse a file with a folder anyone else
# may write anywhere above it (the temporary folder among them).
# clock_init NAME [USER]: sets state_file and history; `clock ARGS` runs the command as that user.
clock_user=""
state_root=""
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
clock_init() {
    if [ -z "$state_root" ]; then
        state_root=$(as_root mktemp -d /run/warpkit-shared-tests.XXXXXX) && as_root chmod 755 "$state_root" || exit 1
        trap 'servers_cleanup; as_root rm -rf "$state_root"' EXIT
        local p=$state_root
        while :; do
            [ "$(stat -c %u "$p")" = 0 ] && [ $(( 0$(stat -c %a "$p") & 022 )) -eq 0 ] ||
                { echo "$p: $(stat -c '%U %A' "$p"): followers refuse a state file below it" >&2; exit 1; }
            [ "$p" = / ] && break
            p=$(dirname "$p")
        done
    fi
    local dir=$state_root/$1-state
    clock_user=${2:-}
    as_root install -d -m 0755 -o "${clock_user:-$(id -u)}" "$dir" || exit 1
    state_file=$dir/clock
    history=$servers_tmp/$1-history.jsonl
    : > "$history"
}
clock() {
    local run=(env "PHP=php8.2 -n -d extension=$so_82 -d date.timezone=UTC" "$clock_bin" --file "$state_file" "$@")
    if [ -n "$clock_user" ]; then
        setpriv --reuid="$clock_user" --regid="$(id -gn "$clock_user")" --clear-groups "${run[@]}"
    else
        "${run[@]}"
    fi
}
now_us() { date +%s%6N; }
# move ARGS...: one move, framed by the real clock, and the state it left, into the history.
move() {
    local a b state
    a=$(now_us)
    clock "$@" > /dev/null || { echo "  the command failed: warpkit-clock $*" >&2; return 1; }
    b=$(now_us)
    state=$(clock show --json) || return 1
    printf '{"move":"%s","a":%s,"b":%s,"state":%s}\n' "$*" "$a" "$b" "$state" >> "$history"
}
# The n-th move of a cycle through every kind of state: frozen (at a second, at a microsecond, at a
# date text), travelling at the factor it had, at x10, from a relative text, stopped (x0), real.
nth_move() {
    local n=$1 c=$(( $1 % 9 ))
    local usec
    usec=$(printf '%06d' $(( (n * 7919 + 13) % 1000000 )))
    case $c in
        0) echo "freeze @$((1900000000 + n * 86413))" ;;
        1) echo "travel @$((2500000000 + n * 3607)).$usec" ;;
        2) echo "scale 10" ;;
        3) echo "freeze @$((1950000000 + n * 613)).$usec" ;;
        4) echo "return" ;;
        5) echo "travel +$((n % 5 + 1))days" ;;
        6) echo "scale 0" ;;
        7) echo "freeze 2041-06-07 12:34:$((n % 50 + 10)).$usec" ;;
        8) echo "return" ;;
    esac
}
# move_while PID: moves the clock every 20..120 ms (and the time the command takes) while the
# process runs; ends on the real clock.
move_while() {
    local pid=$1 n=0 m
    while kill -0 "$pid" 2>/dev/null; do
        m=$(nth_move "$n")
        # shellcheck disable=SC2086
        if [[ $m == freeze\ 2* ]]; then move freeze "${m#freeze }"; else move $m; fi || return 1
        n=$((n + 1))
        sleep "0.$(printf '%03d' $((20 + RANDOM % 100)))"
    done
    move return
}

# A warning of the module in an error log: the file refused, or anything else it said.
no_module_warnings() {  # no_module_warnings <label> <log>...
    local label=$1 log found=0
    shift
    for log in "$@"; do
        # A follower says once which file it follows: not a warning.
        if grep -E 'warpkit: |PHP (Warning|Notice|Fatal error|Deprecated)' "$log" 2>/dev/null |
            grep -v 'warpkit: following the shared clock file ' | head -n 5 | grep .; then
            found=1
        fi
    done
    [ "$found" -eq 0 ] || echo "  FAIL $label: the module warned (above)"
    return $found
}

# The load of the server legs, one plan for all; the clock moves while it runs.
targets=$servers_tmp/targets.txt
"${judge[@]}" plan "$requests" "$seed" > "$targets" || exit 1

# load_under_moves <label> <name> <port> [judge options]: the load, the moves beside it, the verdict.
load_under_moves() {
    local label=$1 name=$2 port=$3 rc=0
    shift 3
    local resp=$servers_tmp/$name-responses.txt
    "$client" -p "$port" -c 16 -i "$targets" -o "$resp" -t 60 > "$resp.summary" 2>&1 &
    local load=$!
    move_while "$load" || rc=1
    wait "$load" || { cat "$resp.summary"; rc=1; }
    "${judge[@]}" judge "$targets" "$resp" "$history" "$label" "$@" || rc=1
    return $rc
}

# fpm_leg <label> [-d K=V]...
fpm_leg() {
    local label=$1 name=fpm-$RANDOM rc=0
    shift
    module_82 || return 1
    local owner=() user=""
    if [ "$(id -u)" -eq 0 ]; then
        # The common case: the pool runs as www-data, the tests as someone else ("nobody" here),
        # whom the pool trusts by name.
        user=nobody
        owner=(-d warpkit.shared_clock_owner=nobody)
        FPM_USER=www-data
    fi
    clock_init "$name" "$user"
    FPM_USER=${FPM_USER:-} fpm_start "$name" -d "extension=$so_82" "${opcache_82[@]}" \
        -d "warpkit.shared_clock=$state_file" "${owner[@]}" "$@" || return 1
    unset FPM_USER
    nginx_start "$name-nginx" "$FPM_PORT" || return 1
    local before after
    before=$(fpm_workers "$name")
    echo "$label: workers $(echo $before) as $(ps -o user= -p "$(echo $before | cut -d' ' -f1)"), the clock moved by ${user:-$(id -un)}, state file $(stat -c '%U %a' "$(dirname "$state_file")") folder"
    load_under_moves "$label" "$name" "$NGINX_PORT" workers=4 || rc=1
    after=$(fpm_workers "$name")
    if [ "$before" != "$after" ] || grep -E 'exited on signal|exited with code|SIGSEGV' "$(server_log "$name")"; then
        echo "  FAIL $label: the workers changed: $(echo $before) -> $(echo $after)"; rc=1
    fi
    no_module_warnings "$label" "$servers_tmp/$name/php-errors.log" "$(server_log "$name")" || rc=1
    servers_stop "$name-nginx"
    servers_stop "$name"
    [ -z "$user" ] || [ "$label" != fpm ] || untrusting_pool "$name" || rc=1
    return $rc
}

# A pool of www-data that is not told to trust the controller: the clock frozen by nobody, every
# worker answers from the real clock and says why once in its log.
untrusting_pool() {
    local name=$1-untrusting rc=0
    clock freeze @1330837567 > /dev/null || return 1
    FPM_USER=www-data fpm_start "$name" -d "extension=$so_82" -d "warpkit.shared_clock=$state_file" || return 1
    nginx_start "$name-nginx" "$FPM_PORT" || return 1
    local few=$servers_tmp/$name-targets.txt resp=$servers_tmp/$name-responses.txt
    for ((i = 0; i < 64; i++)); do echo "/page.php?id=$i&tz=UTC&nap=2000"; done > "$few"
    local a b
    a=$(now_us)
    "$client" -p "$NGINX_PORT" -c 8 -i "$few" -o "$resp" -t 60 > /dev/null 2>&1 || rc=1
    b=$(now_us)
    servers_stop "$name-nginx"
    servers_stop "$name"
    clock return > /dev/null
    local log=$servers_tmp/$name/php-errors.log warned
    # Each answer on the real clock, between the load's start and end.
    php8.2 -n -r '
        [, $file, $a, $b] = $argv; $n = 0; $bad = 0;
        foreach (file($file) as $line) {
            $r = json_decode($line, true);
            if (!is_array($r)) { continue; }
            ++$n;
            $t = (int) explode("|", $r["s0"]["dt"])[0];
            if ($t < intdiv((int) $a, 1000000) || $t > intdiv((int) $b, 1000000)) { ++$bad; }
        }
        echo "untrusting pool: $n answers, $bad of them not on the real clock
";
        exit($n === 64 && $bad === 0 ? 0 : 1);' "$resp" "$a" "$b" || rc=1
    # The folder is the controller's too: the chain refuses it before the file.
    warned=$(grep -c "warpkit: the shared clock file $state_file is in a folder, $(dirname "$state_file"), with an untrusted owner, nobody (uid $(id -u nobody)): .*; the real clock is used\." "$log")
    echo "untrusting pool: $warned warnings \"in a folder with an untrusted owner\" in its log, one per worker of 4"
    [ "$warned" -eq 4 ] || { grep warpkit "$log" | head -n 5; rc=1; }
    [ "$rc" -eq 0 ] || echo "  FAIL fpm: a pool that does not trust the file's owner"
    return $rc
}

apache_leg() {
    local label=apache name=apache-$RANDOM rc=0
    module_82 || return 1   # the command runs on Debian's 8.2
    local host so libphp
    host=$("$root/scripts/host.sh" 8.4-zts-apache | tail -n 1) || return 1
    so=$("$root/scripts/build.sh" 8.4-zts-apache | tail -n 1) || return 1
    libphp=$host/lib/apache2/libphp.so
    clock_init "$name"
    apache_start "$name" "$libphp" "extension=$so" "zend_extension=$(cat "$host/opcache.path")" opcache.enable=1 \
        "warpkit.shared_clock=$state_file" || return 1
    sleep 1  # the parent starts its children after it listens
    local before after
    before=$(apache_children "$name")
    load_under_moves "$label" "$name" "$APACHE_PORT" threads=1 || rc=1
    after=$(apache_children "$name")
    if [ "$before" != "$after" ] || grep -E 'exit signal|Segmentation|core dump' "$(server_log "$name")"; then
        echo "  FAIL $label: the children changed: $(echo $before) -> $(echo $after)"; rc=1
    fi
    no_module_warnings "$label" "$servers_tmp/$name/php-errors.log" "$(server_log "$name")" || rc=1
    servers_stop "$name"
    return $rc
}

# wait_seen LOG... : until every follower's log shows the frozen instant @S.U of the last move.
wait_seen() {
    local want=$1 log i
    shift
    for log in "$@"; do
        for ((i = 0; i < 400; i++)); do
            tail -n 3 "$log" 2>/dev/null | grep -qF "\"dt\":\"$want|" && break
            sleep 0.05
        done
        [ "$i" -lt 400 ] || { echo "  $log never showed @$want" >&2; return 1; }
    done
}
# step_moves LOG...: moves through every kind of state one at a time; a frozen state is held
# until every follower shows it, the others 250 ms.
step_moves() {
    local n s
    for ((n = 0; n < 18; n++)); do
        s=$((1800000000 + n * 1000003))
        move freeze "@$s.123456" || return 1
        wait_seen "$s.123456" "$@" || return 1
        case $((n % 3)) in
            0) move travel "@$((s + 500000000))" && sleep 0.25 && move scale 10 ;;
            1) move return ;;
            2) move travel "@$((s + 900000000))" && sleep 0.25 && move scale 0 ;;
        esac || return 1
        sleep 0.25
    done
    move return
}

# php -S passes the signal that stops it on to none of its workers (PHP_CLI_SERVER_WORKERS): they
# are stopped after it, by their pids.
cli_server_stop() {
    local workers pid i
    workers=$(ps -o pid= --ppid "$(fpm_master "$1")")
    servers_stop "$1"
    for pid in $workers; do
        kill -TERM "$pid" 2> /dev/null || continue
        for ((i = 0; i < 50; i++)); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
    done
}

cli_leg() {
    local rc=0 name=cli-$RANDOM
    module_82 || return 1
    clock_init "$name"
    local php=(php8.2 -n -d "extension=$so_82" -d date.timezone=UTC -d "warpkit.shared_clock=$state_file")
    # The CLI server with workers of its own (PHP_CLI_SERVER_WORKERS), one request at a time each,
    # under the load while the clock moves.
    local port
    port=$(free_port)
    PHP_CLI_SERVER_WORKERS=4 servers_spawn "$name-server" "$servers_tmp/$name-server.log" \
        "${php[@]}" -d display_errors=0 -d log_errors=1 -d "error_log=$servers_tmp/$name-php-errors.log" \
        -S "127.0.0.1:$port" -t "$servers_tmp/www"
    wait_listening "$name-server" "$port" || return 1
    local few=$servers_tmp/$name-targets.txt resp=$servers_tmp/$name-responses.txt
    head -n $((requests / 4)) "$targets" > "$few"
    "$client" -p "$port" -c 16 -i "$few" -o "$resp" -t 60 > "$resp.summary" 2>&1 &
    local load=$!
    move_while "$load" || rc=1
    wait "$load" || { cat "$resp.summary"; rc=1; }
    "${judge[@]}" judge "$few" "$resp" "$history" "php -S" || rc=1
    no_module_warnings "php -S" "$servers_tmp/$name-php-errors.log" "$servers_tmp/$name-server.log" || rc=1
    cli_server_stop "$name-server"
    outcome "php -S under load while the shared clock moves" $rc

    # A CLI loop and its proc_open() child, started on the real clock; then one move at a time:
    # they see each, in order, without restarting. The child's ini names the file through an
    # environment variable, as a php.ini may.
    rc=0
    history=$servers_tmp/$name-steps.jsonl
    : > "$history"
    local child_ini=$servers_tmp/$name-child.ini
    printf '%s\n' "extension=$so_82" date.timezone=UTC 'warpkit.shared_clock=${WARPKIT_TEST_SHARED_CLOCK}' > "$child_ini"
    local stop=$servers_tmp/$name.stop log=$servers_tmp/$name-worker.jsonl
    WARPKIT_TEST_SHARED_CLOCK=$state_file "${php[@]}" "$root/tests/servers/shared/worker.php" parent "$log" "$stop" "$child_ini" &
    local worker=$! i
    for ((i = 0; i < 100; i++)); do [ -s "$log" ] && [ -s "$log.child" ] && break; sleep 0.05; done
    step_moves "$log" "$log.child" || rc=1
    touch "$stop"
    wait "$worker" || { echo "  the CLI followers failed"; rc=1; }
    "${judge[@]}" follow "$log" "$history" "CLI loop" || rc=1
    "${judge[@]}" follow "$log.child" "$history" "proc_open() child" || rc=1
    return $rc
}

browser_leg() {
    local label=browser name=browser-$RANDOM
    browser_setup || return 1
    module_82 || return 1
    clock_init "$name"
    fpm_start "$name" -d "extension=$so_82" -d "warpkit.shared_clock=$state_file" || return 1
    nginx_start "$name-nginx" "$FPM_PORT" || return 1
    local rc=0
    # The driver moves the clock with the command, as a test suite of its own would.
    WARPKIT_CLOCK="$clock_bin" WARPKIT_CLOCK_FILE=$state_file \
        PHP="php8.2 -n -d extension=$so_82 -d date.timezone=UTC" \
        PLAYWRIGHT_CORE=$node_dir/node_modules/playwright-core CHROMIUM=$(command -v chromium) \
        node "$root/tests/servers/shared/browser.cjs" "http://127.0.0.1:$NGINX_PORT/page.php?show=1" || rc=1
    no_module_warnings "$label" "$servers_tmp/$name/php-errors.log" "$(server_log "$name")" || rc=1
    servers_stop "$name-nginx"
    servers_stop "$name"
    return $rc
}

namespaces_leg() {
    local name=ns-$RANDOM rc=0
    module_82 || return 1
    clock_init "$name"
    local unshare=(unshare --mount --net --propagation private)
    [ "$(id -u)" -eq 0 ] || unshare+=(--map-root-user)
    if ! "${unshare[@]}" true; then
        echo "  FAIL namespaces: this machine lets us make no mount and network namespaces (${unshare[*]})"
        return 1
    fi
    # Inside: the state folder bind-mounted on a folder that is empty outside, and a loopback
    # interface only (down): the follower shares nothing with the controller but that folder.
    local inside=$state_root/$name-mnt stop=$servers_tmp/$name.stop log=$servers_tmp/$name-follower.jsonl
    local facts=$servers_tmp/$name-facts.txt
    as_root install -d -m 0755 "$inside"
    "${unshare[@]}" bash -c '
        set -e
        mount --bind "$1" "$2"
        { readlink /proc/self/ns/mnt; readlink /proc/self/ns/net; tail -n +3 /proc/net/dev | wc -l; } > "$3"
        exec php8.2 -n -d "extension=$4" -d date.timezone=UTC -d "warpkit.shared_clock=$2/clock" \
            "$5" loop "$6" "$7"' _ "$(dirname "$state_file")" "$inside" "$facts" "$so_82" \
            "$root/tests/servers/shared/worker.php" "$log" "$stop" &
    local follower=$!
    local i
    for ((i = 0; i < 100; i++)); do [ -s "$log" ] && break; sleep 0.05; done
    local ours=("$(readlink /proc/self/ns/mnt)" "$(readlink /proc/self/ns/net)")
    mapfile -t theirs < "$facts"
    echo "namespaces: the follower's mount ${theirs[0]:-?} and network ${theirs[1]:-?} (${theirs[2]:-?} interface) namespaces; ours ${ours[0]} and ${ours[1]}; it follows $inside/clock, which is empty here: $(ls -A "$inside" | wc -l) entries"
    if [ "${theirs[0]:-}" = "${ours[0]}" ] || [ "${theirs[1]:-}" = "${ours[1]}" ] || [ -n "$(ls -A "$inside")" ]; then
        echo "  FAIL namespaces: the follower does not run in namespaces of its own"; rc=1
    fi
    step_moves "$log" || rc=1
    touch "$stop"
    wait "$follower" || rc=1
    "${judge[@]}" follow "$log" "$history" "follower in other namespaces" || rc=1
    return $rc
}

for leg in "${legs[@]}"; do
    case $leg in
        fpm)
            note "php-fpm 8.2 behind nginx, $requests requests at concurrency 16, the shared clock moving"
            fpm_leg fpm; outcome "php-fpm + nginx follow the shared clock under load" $? ;;
        fpm-jit)
            note "php-fpm 8.2 behind nginx, tracing JIT, $requests requests at concurrency 16, the shared clock moving"
            fpm_leg fpm-jit "${jit_82[@]}"; outcome "php-fpm + nginx with the tracing JIT follow the shared clock under load" $? ;;
        apache)
            note "Apache event MPM, PHP 8.4 thread-safe mod_php, $requests requests at concurrency 16, the shared clock moving"
            apache_leg; outcome "Apache event MPM + mod_php 8.4 ZTS follow the shared clock under load" $? ;;
        cli)
            note "php -S, a CLI loop and its proc_open() child"
            cli_leg; outcome "a CLI loop and a proc_open() child see every move, in order" $? ;;
        browser)
            note "headless Chromium driven by Playwright $playwright_version, a page of php-fpm"
            browser_leg; outcome "a browser sees the server's clock move; Playwright's clock mocks its own" $? ;;
        namespaces)
            note "a follower in mount and network namespaces of its own, the state folder bind-mounted"
            namespaces_leg; outcome "a follower in other namespaces follows the controller" $? ;;
    esac
done

summary
