#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# The shared clock where users deploy it, with the real components and real users: the settings
# of a php-fpm pool and of an Apache virtual host, the trust rule against a request that runs as
# the worker's user, the writers' lock against other users and a stopped controller, and a run
# that dies. Each leg on its own:
#
#   fpm-pools      one php-fpm 8.2 master, pools a and b (www-data) behind nginx, each pool's
#                  php_admin_value naming its own file and trusting the controller: each answers
#                  its own file's instant, names it in the response header and in phpinfo, and logs
#                  that it follows once per worker; a pool that sets warpkit.func_override logs
#                  that the value is ignored, once per worker
#   apache-vhosts  Apache's event MPM, one child of 8 threads, PHP 8.4 thread-safe mod_php, two
#                  name-based virtual hosts with a file each: under concurrent requests to both,
#                  each answers its own file's instant, never the other's
#   planting       requests of pools running as www-data (the control setting off) write a valid
#                  record where a follower's file is or will be (a missing file in the controller's
#                  folder, /tmp, a folder www-data owns), rename its folder away and put their own
#                  in its place, and call the shared controls: no pool's answer changes, and the
#                  followers log what they refuse; a file another user (nobody) plants in /tmp is
#                  refused and leaves the controller's own file alone
#   hostage        the writers' lock: another user cannot open it, and a controller stopped while
#                  it holds the lock keeps a write out for the bounded wait only (the command
#                  fails, exit 1, saying so); a CLI controller that dies of exhausted memory
#                  leaves the servers on the real clock at once, one killed with SIGKILL leaves a
#                  state that expires, after which the servers answer the real clock
#
#   scripts/shared-deploy-tests.sh [LEG...]     every leg by default
#
# Runs as root: the workers run as www-data, the controller as a uid of its own that no account
# uses (trusted by number), the other local user is nobody. The state files live in a folder of
# /run that root makes for the run (chained from / by folders only root can write) and removes at
# the end; the servers listen on 127.0.0.1 only, in a private temporary folder, and everything
# started here is stopped when it ends. Nothing here is timed: the delays seen are reported.
# Prints "LABEL: N passed, N failed" for each leg and last "N passed, N failed"; exits non-zero
# on any failure.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
contain "$@"
# shellcheck source=../tests/servers/servers.sh
source "$root/tests/servers/servers.sh"

legs_from "fpm-pools apache-vhosts planting hostage" "$@"

# Each leg's line, "LEG: N passed, N failed", from the tally's counts since the leg began.
leg_from_passed=0
leg_from_failed=0
leg_done() {  # leg_done <label>
    echo "$1: $((passed - leg_from_passed)) passed, $((failed - leg_from_failed)) failed"
    leg_from_passed=$passed
    leg_from_failed=$failed
}

if [ "$(id -u)" -ne 0 ]; then
    echo "these tests run the workers, the controller and another user as users of their own: run them as root" >&2
    for leg in "${legs[@]}"; do echo "$leg: 0 passed, 1 failed"; done
    echo "0 passed, ${#legs[@]} failed"
    exit 1
fi

"$root/scripts/packages.sh" > /dev/null || exit 1
servers_packages || exit 1
servers_init

# What this script starts besides the servers, stopped by its id at the end; and the state root.
started=()
state_root=""
deploy_cleanup() {
    local pid
    for pid in "${started[@]+"${started[@]}"}"; do
        kill -CONT "$pid" 2>/dev/null
        kill -KILL "$pid" 2>/dev/null
    done
    servers_cleanup
    [ -z "$state_root" ] || rm -rf "$state_root"
    rm -f "${tmp_plants[@]+"${tmp_plants[@]}"}"
}
trap deploy_cleanup EXIT

# The controller: a uid and gid no account or group uses, trusted by number.
ctl=""
for ((u = 64170; u < 64270; u++)); do
    if ! getent passwd "$u" > /dev/null && ! getent group "$u" > /dev/null; then ctl=$u; break; fi
done
[ -n "$ctl" ] || { echo "no free uid for the controller" >&2; exit 1; }
# as USER|UID: sets `priv` to the command prefix that runs as that user (a simple command started
# with it in the background is that user's process, $! its id); as_user USER COMMAND... runs one.
as() {
    local group=$1
    case $1 in
        nobody) group=nogroup ;;
        *[!0-9]*) group=$(id -gn "$1") ;;
    esac
    priv=(setpriv --reuid="$1" --regid="$group" --clear-groups)
}
as_user() {
    local priv
    as "$1"
    shift
    "${priv[@]}" "$@"
}

# The state root: /run/warpkit-deploy-tests.XXXXXX, root's, 0755, and every folder above it
# root's and writable by no one else, as the followers want it.
state_root=$(mktemp -d /run/warpkit-deploy-tests.XXXXXX) || exit 1
chmod 0755 "$state_root"
chain_ok() {
    local p=$1
    while :; do
        [ "$(stat -c '%u' "$p")" = 0 ] && [ $(( 0$(stat -c '%a' "$p") & 022 )) -eq 0 ] ||
            { echo "  $p: $(stat -c '%U %A' "$p"): not a folder only root can write" >&2; return 1; }
        [ "$p" = / ] && return 0
        p=$(dirname "$p")
    done
}
chain_ok "$state_root" || exit 1
# state_dir NAME [OWNER]: a folder for state files, 0755, the controller's unless said otherwise.
state_dir() {
    local dir=$state_root/$1
    install -d -m 0755 -o "${2:-$ctl}" -g "${2:-$ctl}" "$dir" && echo "$dir"
}
# Files planted in /tmp (removed at the end).
tmp_plants=()

# The module built from the tree, and the command: copies the controller may read.
built=$("$root/scripts/build.sh" 8.2 | tail -n 1) || exit 1
so_82=$servers_tmp/warpkit-8.2.so
install -m 0644 "$built" "$so_82" || exit 1
# The command's files as the tree lays them out (bin/warpkit-clock runs the PHP beside it, or the
# package's phpunit/bin/warpkit-clock).
for f in bin/warpkit-clock bin/warpkit-clock.php phpunit/bin/warpkit-clock; do
    [ ! -e "$root/$f" ] || install -D -m 0755 "$root/$f" "$servers_tmp/$f" || exit 1
done
clock_bin=$servers_tmp/bin/warpkit-clock
php_cli=(php8.2 -n -d "extension=$so_82" -d date.timezone=UTC)
# clock FILE ARGS...: the command, as the controller.
clock() {
    local file=$1
    shift
    as_user "$ctl" env "PHP=${php_cli[*]}" "$clock_bin" --file "$file" "$@"
}
# The controller's scratch folder (not a state folder): what its processes say to the test.
scratch=$servers_tmp/controller
install -d -m 0755 -o "$ctl" -g "$ctl" "$scratch"

cp "$root/tests/servers/shared/deploy.php" "$root/tests/servers/shared/plant.php" "$servers_tmp/www/"
chmod a+r "$servers_tmp/www/"*
answers=(php8.2 -n "$root/tests/servers/shared/answers.php")
logs=$servers_tmp/logs
install -d -m 0755 "$logs"

# A php-fpm pool section: pool_section POOL CHILDREN [K=V]... (php_admin_value of each K=V); the
# pool's PHP error log is $logs/POOL.log. Sets pool_port[POOL].
declare -A pool_port=()
pool_section() {
    local pool=$1 children=$2 kv
    shift 2
    pool_port[$pool]=$(free_port)
    install -m 0644 -o www-data -g www-data /dev/null "$logs/$pool.log"
    printf '[%s]\nuser = www-data\ngroup = www-data\nlisten = 127.0.0.1:%s\npm = static\npm.max_children = %s\n' \
        "$pool" "${pool_port[$pool]}" "$children"
    printf 'pm.max_requests = 0\ncatch_workers_output = yes\nphp_admin_value[error_log] = %s\n' "$logs/$pool.log"
    for kv in "$@"; do printf 'php_admin_value[%s] = %s\n' "${kv%%=*}" "${kv#*=}"; done
    echo
}
# fpm_pools_start NAME: one master with the pools of $servers_tmp/NAME/pools.conf (written with
# pool_section), the module loaded by -d.
fpm_pools_start() {
    local name=$1 dir=$servers_tmp/$1
    printf '[global]\npid = %s\nerror_log = %s\nlog_level = notice\ndaemonize = no\n\n' \
        "$dir/php-fpm.pid" "$dir/php-fpm.log" | cat - "$dir/pools.conf" > "$dir/php-fpm.conf"
    servers_spawn "$name" "$dir/php-fpm.log" php-fpm8.2 -n -F -y "$dir/php-fpm.conf" \
        -d "extension=$so_82" -d date.timezone=UTC -d error_reporting=-1 -d display_errors=0 \
        -d display_startup_errors=0 -d log_errors=1 -d max_execution_time=30
    local pool
    for pool in "${!pool_port[@]}"; do
        wait_listening "$name" "${pool_port[$pool]}" || return 1
    done
}
# nginx_pools_start NAME POOL...: nginx with a server (a port) in front of each pool; sets
# web_port[POOL].
declare -A web_port=()
nginx_pools_start() {
    local name=$1 dir=$servers_tmp/$1 pool servers=()
    shift
    mkdir -p "$dir"
    for pool in "$@"; do
        web_port[$pool]=$(free_port)
        servers+=("$(nginx_fastcgi_server "${web_port[$pool]}" "${pool_port[$pool]}")")
    done
    nginx_write_conf "$dir" "${servers[@]}"
    servers_spawn "$name" "$dir/nginx-error.log" nginx -p "$dir" -c "$dir/nginx.conf" -e "$dir/nginx-error.log"
    for pool in "$@"; do
        wait_listening "$name" "${web_port[$pool]}" || return 1
    done
}
# fetch PORT N [QUERY] [CURL ARGS...]: N requests of deploy.php at once, their answers one a line.
fetch() {
    local port=$1 n=$2 query=${3:-}
    shift 3 2>/dev/null || shift $#
    local urls=() i
    for ((i = 0; i < n; i++)); do urls+=("http://127.0.0.1:$port/deploy.php?$query"); done
    curl --no-progress-meter --fail --parallel --parallel-immediate --parallel-max "$n" "$@" "${urls[@]}"
}
# spread PORT CHILDREN: answers from every worker of a pool (requests that nap, three a worker).
spread() { fetch "$1" $(($2 * 3)) "nap=300000"; }
pids_in() { grep -o '"pid":[0-9]*' "$1" | sort -u | wc -l; }
# judge FILE EXPECT [K=V]...
judge() { "${answers[@]}" "$@"; }
now_us() { date +%s%6N; }
# shown FILE [--json]: the command's show as the controller, the file named by warpkit.shared_clock
# as the followers have it (the owners a request trusts come from the request's settings).
shown() {
    local file=$1
    shift
    as_user "$ctl" env "PHP=${php_cli[*]} -d warpkit.shared_clock=$file" "$clock_bin" show "$@"
}
# state_field FILE KEY: a field of show --json.
state_field() { shown "$1" --json | php8.2 -n -r '$s = json_decode(stream_get_contents(STDIN), true); echo json_encode($s[$argv[1]] ?? null);' "$2"; }

# ---------------------------------------------------------------------------------------------
fpm_pools_leg() {
    local name=pools dir a b c out
    dir=$(state_dir pools) || return 1
    a=$dir/a.clock
    b=$dir/b.clock
    pool_port=()
    local own=("warpkit.shared_clock_owner=$ctl" warpkit.shared_clock_header=1)
    mkdir -p "$servers_tmp/$name"
    {
        pool_section a 2 "warpkit.shared_clock=$a" "${own[@]}"
        pool_section b 2 "warpkit.shared_clock=$b" "${own[@]}"
        pool_section c 2 "warpkit.shared_clock=$a" "${own[@]}" warpkit.func_override=0
        # Trusting the workers' own user: followed, and said once a worker.
        pool_section d 2 "warpkit.shared_clock=$b" warpkit.shared_clock_owner=www-data
    } > "$servers_tmp/$name/pools.conf"
    fpm_pools_start "$name" || { outcome "php-fpm starts with pools a, b, c and d" 1; return; }
    nginx_pools_start "$name-nginx" a b c d || { outcome "nginx starts in front of the pools" 1; return; }
    out=$servers_tmp/$name
    echo "one master $(fpm_master "$name"), pools a and c following $a, pool b $b, workers as www-data, the controller uid $ctl"

    # Before any state: the real clock, the file named.
    local rc=0
    for p in a b; do
        spread "${web_port[$p]}" 2 > "$out/$p-0.jsonl"
        judge "$out/$p-0.jsonl" real "file=$([ $p = a ] && echo "$a" || echo "$b")" uid=33 "label=pool $p, no state yet" || rc=1
    done
    outcome "the pools (workers of www-data) answer the real clock while their files are missing" $rc

    rc=0
    clock "$a" freeze @1700000000.250000 > /dev/null || rc=1
    clock "$b" freeze @1800000000.750000 > /dev/null || rc=1
    outcome "the controller freezes file a and file b at different instants" $rc

    rc=0
    spread "${web_port[a]}" 2 > "$out/a-1.jsonl"
    spread "${web_port[b]}" 2 > "$out/b-1.jsonl"
    judge "$out/a-1.jsonl" @1700000000.250000 "file=$a" min=6 "label=pool a" || rc=1
    judge "$out/b-1.jsonl" @1800000000.750000 "file=$b" min=6 "label=pool b" || rc=1
    [ "$(pids_in "$out/a-1.jsonl")" -eq 2 ] && [ "$(pids_in "$out/b-1.jsonl")" -eq 2 ] ||
        { echo "  not every worker answered"; rc=1; }
    outcome "pool a answers file a's instant, pool b file b's, every worker" $rc

    # The header, as an HTTP test would read it.
    rc=0
    local p file at gen want got
    for p in a b; do
        if [ $p = a ]; then file=$a at=1700000000.250000; else file=$b at=1800000000.750000; fi
        gen=$(state_field "$file" generation)
        want="Warpkit-Shared-Clock: mode=frozen; at=$at; generation=$gen; status=followed; file=$file"
        got=$(curl -sS -o /dev/null -D - "http://127.0.0.1:${web_port[$p]}/deploy.php" | tr -d '\r' | grep -i '^warpkit-shared-clock:')
        echo "  pool $p: $got"
        [ "$got" = "$want" ] || { echo "    wanted: $want"; rc=1; }
    done
    outcome "each pool's response header names its own file and state" $rc

    rc=0
    for p in a b; do
        if [ $p = a ]; then file=$a at=1700000000.250000; else file=$b at=1800000000.750000; fi
        got=$(fetch "${web_port[$p]}" 1 info=1 | php8.2 -n -r '$a = json_decode(fgets(STDIN), true); echo $a["info_file"], "|", $a["info_state"];')
        echo "  pool $p phpinfo: Shared clock file | state: $got"
        [[ $got == "$file|frozen at @$at, generation "* ]] || rc=1
    done
    outcome "phpinfo in each pool shows the pool's file and its state" $rc

    # Each follows its own moves, live.
    rc=0
    clock "$a" travel @1600000000 > /dev/null && clock "$a" scale 0 > /dev/null && clock "$b" return > /dev/null || rc=1
    local at_a
    at_a=$(shown "$a" --json | php8.2 -n -r '$s = json_decode(stream_get_contents(STDIN), true); printf("@%d.%06d", $s["now_sec"], $s["now_usec"]);')
    spread "${web_port[a]}" 2 > "$out/a-2.jsonl"
    spread "${web_port[b]}" 2 > "$out/b-2.jsonl"
    judge "$out/a-2.jsonl" "$at_a" "file=$a" min=6 "label=pool a, travelled and stopped" || rc=1
    judge "$out/b-2.jsonl" real "file=$b" min=6 "label=pool b, returned" || rc=1
    outcome "moves of one file change that pool's answers only" $rc

    # A pool that sets the startup-only setting: ignored (its workers still follow), said once a worker.
    rc=0
    spread "${web_port[c]}" 2 > "$out/c-1.jsonl"
    spread "${web_port[c]}" 2 >> "$out/c-1.jsonl"
    judge "$out/c-1.jsonl" "$at_a" "file=$a" min=12 "label=pool c (warpkit.func_override=0)" || rc=1
    local warned workers
    warned=$(grep -c 'warpkit: warpkit.func_override is read once, at startup: the value a pool or a virtual host sets (0) is ignored\.' "$logs/c.log")
    workers=$(pids_in "$out/c-1.jsonl")
    echo "  pool c's log: $warned lines that warpkit.func_override=0 is ignored, $workers workers"
    [ "$warned" -eq "$workers" ] && [ "$workers" -eq 2 ] || rc=1
    outcome "a pool's warpkit.func_override is ignored, with a warning once per worker" $rc

    # A pool whose owner setting names the workers' own user follows, and says once a worker that
    # any request can then move the clock.
    rc=0
    spread "${web_port[d]}" 2 > "$out/d-1.jsonl"
    spread "${web_port[d]}" 2 >> "$out/d-1.jsonl"
    warned=$(grep -cF "warpkit: warpkit.shared_clock_owner is this server's own user (www-data): any request it serves can then move the shared clock $b." "$logs/d.log")
    workers=$(pids_in "$out/d-1.jsonl")
    echo "  pool d's log: $warned lines that any request can move the clock, $workers workers"
    [ "$warned" -eq "$workers" ] && [ "$workers" -eq 2 ] || rc=1
    outcome "a pool trusting its workers' own user logs once a worker that any request can move the clock" $rc

    rc=0
    for p in a b c; do
        if [ $p = b ]; then file=$b; else file=$a; fi
        local lines other
        lines=$(grep -cF "warpkit: following the shared clock file $file (pool $p)." "$logs/$p.log")
        other=$(grep 'warpkit:' "$logs/$p.log" | grep -vF "following the shared clock file $file (pool $p)." | grep -v 'func_override is read once')
        echo "  pool $p's log: $lines lines \"following the shared clock file $file (pool $p).\", $(grep -ho '"pid":[0-9]*' "$out/$p"-*.jsonl | sort -u | wc -l) workers answered"
        [ "$lines" -eq 2 ] || rc=1
        [ -z "$other" ] || { echo "$other" | head -n 5 | sed 's/^/    /'; rc=1; }
    done
    outcome "each pool's log says once per worker which file it follows, for which pool" $rc

    servers_stop "$name-nginx"
    servers_stop "$name"
}

# ---------------------------------------------------------------------------------------------
apache_vhosts_leg() {
    local name=vhosts dir a b out host so libphp
    dir=$(state_dir vhosts) || return 1
    a=$dir/a.clock
    b=$dir/b.clock
    host=$("$root/scripts/host.sh" 8.4-zts-apache | tail -n 1) &&
        so=$("$root/scripts/build.sh" 8.4-zts-apache | tail -n 1) ||
        { outcome "the 8.4 thread-safe mod_php and the module for it build" 1; return; }
    libphp=$host/lib/apache2/libphp.so
    local adir=$servers_tmp/$name
    mkdir -p "$adir"
    install -m 0644 "$so" "$adir/warpkit.so"
    out=$adir
    install -m 0644 -o www-data -g www-data /dev/null "$logs/a.test.log"
    install -m 0644 -o www-data -g www-data /dev/null "$logs/b.test.log"
    install -m 0644 -o www-data -g www-data /dev/null "$logs/apache-php.log"
    local vhost v
    for v in a b; do
        vhost+="
<VirtualHost 127.0.0.1:@PORT@>
    ServerName $v.test
    DocumentRoot $servers_tmp/www
    php_admin_value warpkit.shared_clock $dir/$v.clock
    php_admin_value warpkit.shared_clock_owner $ctl
    php_admin_value warpkit.shared_clock_header 1
    php_admin_value error_log $logs/$v.test.log
</VirtualHost>"
    done
    # One child of eight threads: both hosts are served by the same threads.
    APACHE_CHILDREN=1 APACHE_THREADS=8 APACHE_VHOSTS=$vhost apache_start "$name" "$libphp" \
        "extension=$adir/warpkit.so" "error_log=$logs/apache-php.log" ||
        { outcome "Apache starts with the two virtual hosts" 1; return; }
    local port=$APACHE_PORT
    local rc=0 i
    clock "$a" freeze @1700000000.250000 > /dev/null || rc=1
    clock "$b" freeze @1800000000.750000 > /dev/null || rc=1
    outcome "the controller freezes file a and file b at different instants" $rc

    rc=0
    local v file at want got
    for v in a b; do
        if [ $v = a ]; then file=$a at=1700000000.250000; else file=$b at=1800000000.750000; fi
        fetch "$port" 1 info=1 -H "Host: $v.test" > "$out/$v-1.jsonl"
        judge "$out/$v-1.jsonl" "@$at" "host=$v.test" "file=$file" uid=33 "label=$v.test" || rc=1
        got=$(php8.2 -n -r '$a = json_decode(fgets(STDIN), true); echo $a["info_file"];' < "$out/$v-1.jsonl")
        echo "  $v.test phpinfo: Shared clock file $got"
        [ "$got" = "$file" ] || rc=1
        want="Warpkit-Shared-Clock: mode=frozen; at=$at; generation=$(state_field "$file" generation); status=followed; file=$file"
        got=$(curl -sS -o /dev/null -D - -H "Host: $v.test" "http://127.0.0.1:$port/deploy.php" | tr -d '\r' | grep -i '^warpkit-shared-clock:')
        echo "  $v.test: $got"
        [ "$got" = "$want" ] || { echo "    wanted: $want"; rc=1; }
    done
    outcome "each virtual host answers its own file's instant, names it in phpinfo and the header" $rc

    # Both at once, eight threads of one child, 4 connections each, while the controller moves
    # each file between two instants of its own: an answer of either host is one of its own file's.
    rc=0
    local resp=$out/both.jsonl load moves=0
    : > "$resp.a"
    : > "$resp.b"
    {
        for ((i = 0; i < 3; i++)); do
            fetch "$port" 400 "nap=$((i * 500))" -H "Host: a.test" --parallel-max 4 >> "$resp.a" &
            local other=$!
            fetch "$port" 400 "nap=$((i * 500))" -H "Host: b.test" --parallel-max 4 >> "$resp.b" || exit 1
            wait "$other" || exit 1
        done
    } &
    load=$!
    while kill -0 "$load" 2>/dev/null; do
        clock "$a" freeze @1700000100.250000 > /dev/null && clock "$b" freeze @1800000100.750000 > /dev/null &&
            clock "$a" freeze @1700000000.250000 > /dev/null && clock "$b" freeze @1800000000.750000 > /dev/null || rc=1
        moves=$((moves + 4))
    done
    wait "$load" || { echo "  a request failed"; rc=1; }
    echo "  the controller moved the files $moves times meanwhile"
    cat "$resp.a" "$resp.b" > "$resp"
    judge "$resp" @1700000000.250000,@1700000100.250000 host=a.test "file=$a" min=1200 "label=a.test, concurrently with b.test" || rc=1
    judge "$resp" @1800000000.750000,@1800000100.750000 host=b.test "file=$b" min=1200 "label=b.test, concurrently with a.test" || rc=1
    local children threads_both
    children=$(apache_children "$name" | wc -l)
    threads_both=$(php8.2 -n -r '
        $seen = [];
        foreach (file($argv[1]) as $l) { $a = json_decode($l, true); if ($a) { $seen[$a["pid"] . "/" . $a["tid"]][$a["host"]] = true; } }
        $pids = array_unique(array_map(fn ($k) => explode("/", $k)[0], array_keys($seen)));
        echo count($pids), " ", count($seen), " ", count(array_filter($seen, fn ($h) => count($h) == 2));' "$resp")
    read -r np nt nboth <<< "$threads_both"
    echo "  $children child, answers from $np process(es), $nt threads, $nboth of them served both hosts"
    [ "$children" -eq 1 ] && [ "$np" -eq 1 ] && [ "$nboth" -ge 2 ] || rc=1
    outcome "under concurrent requests to both hosts in one child, no answer mixes the two files" $rc

    rc=0
    for v in a b; do
        local lines
        lines=$(grep -cF "warpkit: following the shared clock file $dir/$v.clock." "$logs/$v.test.log")
        echo "  $v.test's log: $lines lines \"following the shared clock file $dir/$v.clock.\" (one child)"
        [ "$lines" -eq 1 ] || rc=1
        grep 'warpkit:' "$logs/$v.test.log" | grep -vF "following the shared clock file $dir/$v.clock." | head -n 5 | grep . && rc=1
    done
    grep -E 'warpkit:|PHP (Warning|Fatal)' "$logs/apache-php.log" | head -n 5 | grep . && rc=1
    grep -E 'exit signal|Segmentation|core dump' "$adir/apache-error.log" && rc=1
    outcome "the child logs once which file it follows for each host" $rc
    servers_stop "$name"
}

# ---------------------------------------------------------------------------------------------
# every_pool EXPECT_A LABEL: the answers of every pool of the planting leg; pool a's EXPECT_A, the
# others' the real clock.
every_pool() {
    local want_a=$1 label=$2 p r=0
    for p in a t w r n; do
        spread "${web_port[$p]}" "$([ $p = n ] && echo 1 || echo 2)" > "$out/$p.jsonl"
        judge "$out/$p.jsonl" "$([ $p = a ] && echo "$want_a" || echo real)" "label=pool $p, $label" || r=1
    done
    return $r
}
# plant POOL FILE: plant.php served by that pool, aimed at FILE; its answer on stdout.
plant() { curl -sS --fail "http://127.0.0.1:${web_port[$1]}/plant.php?file=$2"; }
# step_done ANSWER STEP: whether the request's step succeeded.
step_done() { php8.2 -n -r '$a = json_decode($argv[1], true); exit(empty($a["steps"][$argv[2]]["done"]) ? 1 : 0);' "$1" "$2"; }
step_error() { php8.2 -n -r '$a = json_decode($argv[1], true); echo $a["steps"][$argv[2]]["error"] ?? "";' "$1" "$2"; }

planting_leg() {
    local name=planting cdir wdir a t w inner n out
    cdir=$(state_dir controller) || return 1
    wdir=$(state_dir www-data www-data) || return 1
    a=$cdir/clock
    w=$wdir/clock
    # The controller's folder in one www-data may write: www-data may rename it away.
    install -d -m 0755 -o "$ctl" -g "$ctl" "$wdir/controller"
    inner=$wdir/controller/clock
    t=/tmp/warpkit-deploy-$$-$RANDOM.clock
    n=/tmp/warpkit-deploy-$$-$RANDOM-nobody.clock
    tmp_plants+=("$t" "$n" "$t.lock" "$n.lock")
    # A valid record, as the command writes it, for the requests to plant.
    local rc=0
    clock "$cdir/record" freeze @2000000000 > /dev/null &&
        install -m 0644 "$cdir/record" "$servers_tmp/www/record.bin" && rm -f "$cdir/record" "$cdir/record.lock" || rc=1
    outcome "the command writes a record for the requests to plant" $rc

    pool_port=()
    local own=("warpkit.shared_clock_owner=$ctl" warpkit.shared_clock_control=0)
    mkdir -p "$servers_tmp/$name"
    {
        pool_section a 2 "warpkit.shared_clock=$a" "${own[@]}"
        pool_section t 2 "warpkit.shared_clock=$t" "${own[@]}"
        pool_section w 2 "warpkit.shared_clock=$w" "${own[@]}"
        pool_section r 2 "warpkit.shared_clock=$inner" "${own[@]}"
        pool_section n 1 "warpkit.shared_clock=$n" "${own[@]}"
    } > "$servers_tmp/$name/pools.conf"
    fpm_pools_start "$name" || { outcome "php-fpm starts with pools a, t, w, r and n" 1; return; }
    nginx_pools_start "$name-nginx" a t w r n || { outcome "nginx starts in front of the pools" 1; return; }
    out=$servers_tmp/$name
    echo "pools as www-data, warpkit.shared_clock_control off, the controller uid $ctl trusted:"
    echo "  a follows $a (folder $(stat -c '%u %a' "$cdir")), t $t, w $w (folder $(stat -c '%U %a' "$wdir")),"
    echo "  r $inner (folder $(stat -c '%u %a' "$wdir/controller") in that of www-data), n $n"

    every_pool real "before" || rc=1

    # Into the controller's folder, the file still missing.
    local answer r=0
    answer=$(plant a "$a") || r=1
    echo "  pool a aims at $a: $answer"
    for s in put rename replace freeze return; do step_done "$answer" $s && { echo "    the request could: $s"; r=1; }; done
    [[ $(step_error "$answer" freeze) == *"needs warpkit.shared_clock_control=1"* ]] || { echo "    no warning of the control setting"; r=1; }
    [ ! -e "$a" ] || { echo "    $a exists"; r=1; }
    outcome "a request cannot write, replace or rename the missing file in the controller's folder, nor call the controls" $r

    # Into /tmp, sticky: the request may create the file, and the followers refuse it.
    r=0
    answer=$(plant t "$t") || r=1
    echo "  pool t aims at $t: $answer"
    step_done "$answer" put || { echo "    the file was not even created"; r=1; }
    step_done "$answer" freeze && r=1
    echo "  $(ls -l "$t" 2>&1)"
    outcome "a request creates the missing file in /tmp, and the controls refuse it" $r

    # Into a folder www-data owns: it may write the file.
    r=0
    answer=$(plant w "$w") || r=1
    echo "  pool w aims at $w: $answer"
    step_done "$answer" put || { echo "    the request could not write it"; r=1; }
    step_done "$answer" freeze && r=1
    echo "  $(ls -l "$w" 2>&1)"
    outcome "a request writes the file in a folder of its user's" $r

    # The controller's folder inside one of www-data's: the command refuses it, and a request may
    # rename the folder away and put one of its own, with its record, in its place.
    rc=0
    local err
    err=$(clock "$inner" freeze @1700000000 2>&1 > /dev/null) && { echo "  the command wrote $inner"; rc=1; }
    echo "  the controller's freeze of $inner: $err"
    [[ $err == *"is in a folder, $wdir, with an untrusted owner, www-data (uid 33)"* ]] || rc=1
    [ ! -e "$inner" ] && [ ! -e "$inner.lock" ] || { echo "  the refused write left $(ls "$wdir/controller")"; rc=1; }
    answer=$(plant r "$inner") || rc=1
    echo "  pool r aims at $inner: $answer"
    step_done "$answer" put && { echo "    the request could write into the controller's folder"; rc=1; }
    for s in rename replace; do step_done "$answer" $s || { echo "    the request could not: $s"; rc=1; }; done
    echo "  $(ls -ld "$wdir"/controller* | tr '\n' ';')"
    outcome "in a folder of www-data's, the command refuses the controller's file; a request renames the folder away and replaces it" $rc

    # Aimed at the other pools' files from each pool, too.
    plant t "$a" > /dev/null; plant w "$a" > /dev/null; plant a "$t" > /dev/null; plant a "$w" > /dev/null; plant a "$inner" > /dev/null
    r=0
    every_pool real "after the planting" || r=1
    outcome "no pool's answer changed: every pool answers the real clock" $r

    r=0
    local line
    line=$(grep -m 1 -F "warpkit: the shared clock file $t is in a folder, /tmp, writable by group or others (sticky or not)" "$logs/t.log") || r=1
    echo "  pool t's log: ${line:-nothing about the planted file}"
    line=$(grep -m 1 -F "warpkit: the shared clock file $w is in a folder, $wdir, with an untrusted owner, www-data (uid 33): set warpkit.shared_clock_owner=www-data" "$logs/w.log") || r=1
    echo "  pool w's log: ${line:-nothing about the planted file}"
    line=$(grep -m 1 -F "warpkit: the shared clock file $inner is in a folder, $wdir, with an untrusted owner, www-data (uid 33)" "$logs/r.log") || r=1
    echo "  pool r's log: ${line:-nothing about the planted file}"
    outcome "the followers log the refusals, saying what would mend them" $r

    # The controller's own file: followed, and no request moves it.
    r=0
    clock "$a" freeze @1750000000.500000 > /dev/null || r=1
    plant a "$a" > "$out/plant-a2.json"; plant t "$a" >> "$out/plant-a2.json"; plant w "$a" >> "$out/plant-a2.json"
    grep -q '"freeze":{"done":true' "$out/plant-a2.json" && r=1
    grep -q '"put":{"done":true' "$out/plant-a2.json" && r=1
    every_pool @1750000000.500000 "the controller's state planted at" || r=1
    outcome "once the controller freezes its file, pool a follows it and no request of any pool moves it" $r

    # Another local user plants a file in /tmp: refused with its message, the controller unharmed.
    r=0
    as_user nobody cp "$servers_tmp/www/record.bin" "$n" && as_user nobody chmod 0644 "$n" || r=1
    echo "  $(ls -l "$n")"
    spread "${web_port[n]}" 1 > "$out/n.jsonl"
    judge "$out/n.jsonl" real "label=pool n, following nobody's file in /tmp" || r=1
    line=$(grep -m 1 -F "warpkit: the shared clock file $n is in a folder, /tmp, writable by group or others (sticky or not)" "$logs/n.log") || r=1
    echo "  pool n's log: ${line:-nothing about the file of nobody}"
    local said
    said=$(clock "$n" show 2>&1)
    echo "  the controller's show of it: $said"
    [[ $said == "refused real reason=\"is in a folder writable by group or others\""* ]] || r=1
    err=$(clock "$n" freeze @1 2>&1 > /dev/null)
    local status=$?
    echo "  the controller's freeze of it: exit $status, $err"
    [ "$status" -eq 1 ] && [[ $err == *"is in a folder, /tmp, writable by group or others"* ]] || r=1
    [ "$(stat -c %U "$n")" = nobody ] || r=1
    outcome "a file another user plants in /tmp is refused by followers and by the command" $r

    r=0
    clock "$a" freeze @1760000000.125000 > /dev/null || { echo "  the controller's write failed"; r=1; }
    every_pool @1760000000.125000 "with nobody's file in /tmp" || r=1
    outcome "the controller still moves its own file, and pool a follows it" $r
    clock "$a" return > /dev/null

    grep -hE 'PHP (Fatal|Warning)|exited on signal|SIGSEGV' "$logs"/{a,t,w,r,n}.log "$servers_tmp/$name/php-fpm.log" | head -n 5
    servers_stop "$name-nginx"
    servers_stop "$name"
}

# ---------------------------------------------------------------------------------------------
# A CLI controller that freezes the file and waits: die_script FILE EXPIRES READY GO END. It writes
# the real instant of its write to READY, then waits for GO and ends by END: memory (exhausted) or
# sleep (until it is killed).
die_script='
[, $file, $expires, $ready, $go, $end] = $argv;
if (!warpkit_shared_freeze(2100000000, $file, $expires === "" ? null : (int) $expires, true)) {
    exit(3);
}
file_put_contents($ready, sprintf("%.6F\n", warpkit_orig_microtime(true)));
while (!file_exists($go)) {
    warpkit_orig_usleep(10000);
}
if ($end === "memory") {
    $hog = [];
    for (;;) {
        $hog[] = str_repeat("x", 1 << 20);
    }
}
warpkit_orig_sleep(60);
'

hostage_leg() {
    local name=hostage dir a out rc
    dir=$(state_dir hostage) || return 1
    a=$dir/clock
    pool_port=()
    mkdir -p "$servers_tmp/$name"
    pool_section h 2 "warpkit.shared_clock=$a" "warpkit.shared_clock_owner=$ctl" > "$servers_tmp/$name/pools.conf"
    fpm_pools_start "$name" || { outcome "php-fpm starts" 1; return; }
    nginx_pools_start "$name-nginx" h || { outcome "nginx starts" 1; return; }
    out=$servers_tmp/$name
    local port=${web_port[h]}

    rc=0
    clock "$a" freeze @1700000000 > /dev/null || rc=1
    local mode
    mode=$(stat -c '%u %a' "$a.lock")
    echo "  $a.lock: $mode"
    [ "$mode" = "$ctl 600" ] || rc=1
    local err
    err=$(as_user nobody flock -n -s "$a.lock" true 2>&1) && { echo "  nobody could lock it"; rc=1; }
    echo "  nobody's flock of it: $err"
    [[ $err == *"Permission denied"* ]] || rc=1
    as_user nobody cat "$a.lock" > /dev/null 2>&1 && { echo "  nobody could open it"; rc=1; }
    outcome "the writers' lock is the controller's, 0600: nobody cannot open it" $rc

    # nobody holds what it can open: the state file and its folder; writes go on.
    rc=0
    local holders=() what
    local priv
    as nobody
    for what in "$a" "$dir"; do
        "${priv[@]}" bash -c 'exec 9< "$1" && flock -s 9 && exec sleep 60' _ "$what" &
        holders+=($!)
    done
    started+=("${holders[@]}")
    sleep 0.5
    local t0 t1
    t0=$(now_us)
    clock "$a" freeze @1700000001 > /dev/null || rc=1
    t1=$(now_us)
    echo "  with nobody holding locks on the state file and its folder, a write took $(( (t1 - t0) / 1000 )) ms"
    kill "${holders[@]}" 2>/dev/null; wait "${holders[@]}" 2>/dev/null
    outcome "another user's locks on what it can open do not hold a write" $rc

    # A controller stopped while it holds the lock: a shell of the controller's that takes the
    # lock on a descriptor of its own and stops itself.
    rc=0
    as "$ctl"
    "${priv[@]}" bash -c 'exec 9<> "$1" && flock -x 9 && : > "$2" && kill -STOP $$' _ "$a.lock" "$scratch/held" &
    local holder=$! i
    started+=("$holder")
    for ((i = 0; i < 200; i++)); do [ -e "$scratch/held" ] && [[ $(ps -o stat= -p "$holder") == T* ]] && break; sleep 0.05; done
    echo "  the controller's shell $holder holds $a.lock and is stopped: state $(ps -o stat= -p "$holder")"
    local status want_err="could not lock the lock file $a.lock: another controller holds it (waited 2 s)"
    t0=$(now_us)
    err=$(timeout 60 "${priv[@]}" env "PHP=${php_cli[*]}" "$clock_bin" --file "$a" freeze @1700000002 2>&1 > /dev/null)
    status=$?
    t1=$(now_us)
    echo "  a write meanwhile: exit $status after $(( (t1 - t0) / 1000 )) ms: $err"
    [ "$status" -eq 1 ] || rc=1
    [[ $err == *"$want_err"* ]] || rc=1
    kill -KILL "$holder"; wait "$holder" 2>/dev/null
    clock "$a" freeze @1700000003 > /dev/null || { echo "  a write after the holder ended failed"; rc=1; }
    outcome "a stopped controller that holds the lock fails a write after the bounded wait, exit 1, saying so" $rc

    # A CLI run that dies of exhausted memory, with the state to be put back at its end.
    rc=0
    clock "$a" return > /dev/null
    rm -f "$scratch"/*
    as "$ctl"
    "${priv[@]}" "${php_cli[@]}" -d memory_limit=64M -r "$die_script" "$a" 30 "$scratch/ready" "$scratch/go" memory \
        > "$out/memory.out" 2>&1 &
    local run=$!
    started+=("$run")
    for ((i = 0; i < 200; i++)); do [ -s "$scratch/ready" ] && break; sleep 0.05; done
    fetch "$port" 4 > "$out/m-frozen.jsonl"
    judge "$out/m-frozen.jsonl" @2100000000.000000 "label=while the run is alive" || rc=1
    touch "$scratch/go"
    wait "$run"
    status=$?
    echo "  the run ended: exit $status, $(grep -o 'Allowed memory size[^(]*' "$out/memory.out" | head -n 1)"
    [ "$status" -eq 255 ] && grep -q 'Allowed memory size' "$out/memory.out" || rc=1
    fetch "$port" 4 > "$out/m-real.jsonl"
    judge "$out/m-real.jsonl" real "label=the first requests after it died" || rc=1
    echo "  $(shown "$a")"
    outcome "a run that dies of exhausted memory leaves the servers on the real clock at once" $rc

    # One killed outright: a state with an expiry, then the real clock.
    rc=0
    rm -f "$scratch"/*
    "${priv[@]}" "${php_cli[@]}" -r "$die_script" "$a" 2 "$scratch/ready" "$scratch/go" sleep > "$out/kill.out" 2>&1 &
    run=$!
    started+=("$run")
    for ((i = 0; i < 200; i++)); do [ -s "$scratch/ready" ] && break; sleep 0.05; done
    fetch "$port" 2 > "$out/k-frozen.jsonl"
    judge "$out/k-frozen.jsonl" @2100000000.000000 "label=while the run is alive" || rc=1
    local killed expires
    kill -KILL "$run"
    killed=$(now_us)
    wait "$run" 2>/dev/null
    expires=$(state_field "$a" expires_sec)
    echo "  killed; the state: $(shown "$a"), expires_sec=$expires"
    [[ $expires =~ ^[0-9]+$ ]] || { echo "  the state left has no expiry"; rc=1; }
    local real_at=""
    for ((i = 0; i < 600; i++)); do
        fetch "$port" 1 > "$out/k-poll.json"
        if judge "$out/k-poll.json" real > /dev/null; then real_at=$(now_us); break; fi
        sleep 0.1
    done
    if [ -n "$real_at" ]; then
        local written
        written=$(tr -d '.\n' < "$scratch/ready")
        echo "  the servers answered the real clock $(( (real_at - killed) / 1000 )) ms after the kill, $(( (real_at - written - 2000000) / 1000 )) ms after the expiry (polled every 100 ms)"
        fetch "$port" 4 > "$out/k-real.jsonl"
        judge "$out/k-real.jsonl" real "label=after the expiry" || rc=1
        [ "$(state_field "$a" expired)" = true ] || { echo "  show --json does not say expired"; rc=1; }
    else
        echo "  the servers still answered the frozen clock 60 s after the kill"; rc=1
    fi
    outcome "a run killed outright leaves a state that expires, and then the servers answer the real clock" $rc

    grep -hE 'warpkit:|PHP (Fatal|Warning)' "$logs/h.log" | grep -v 'following the shared clock file' | head -n 5
    servers_stop "$name-nginx"
    servers_stop "$name"
}

for leg in "${legs[@]}"; do
    printf '\n== %s\n' "$leg"
    case $leg in
        fpm-pools) fpm_pools_leg ;;
        apache-vhosts) apache_vhosts_leg ;;
        planting) planting_leg ;;
        hostage) hostage_leg ;;
    esac
    leg_done "$leg"
done
summary
