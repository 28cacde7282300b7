#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Request clocks with the real components (docs/request-clock.md). Each leg on its own:
#
#   browser    four headless Chromium contexts at once, each frozen at an instant of its own by
#              warpkit-playwright, against one php-fpm pool (4 workers) behind nginx, then against
#              Apache's event MPM with the thread-safe mod_php 8.4: every page, fetch() and form
#              post answers its own context's instant. As root the key is root's (0600), read by
#              the master before the workers drop to www-data.
#   hostile    through nginx + php-fpm and Apache: a 1 MB token, repeated headers, a forged one,
#              one for another host; the real clock, one log line per reason, no worker lost
#   pools      a php-fpm pool and an Apache virtual host that switch request clocks off with
#              php_admin_value (the other pool and vhost honour the token); a pool naming another
#              key file is told it is ignored; the key named in php.ini, and request clocks
#              switched off in conf.d, which a pool's php_admin_value cannot switch on again
#   services   a chain of two PHP services: the first forwards its request's token to the second
#              through the PHPUnit helper's Guzzle middleware and Symfony HttpClient decorator
#              (where Debian's packages install); a redirect to a host the test did not name
#              gets no token
#
#   scripts/request-clock-tests.sh [LEG...]
#
# Installs Debian's packages (php-fpm, nginx, Apache, chromium, nodejs, npm, Guzzle, Symfony's
# HttpClient) and playwright-core into the cache folder; a leg whose component cannot be installed
# is skipped with a line saying so. The last line reads "N passed, N failed".
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
contain "$@"
# shellcheck source=../tests/servers/servers.sh
source "$root/tests/servers/servers.sh"

legs_from "browser hostile pools services" "$@"
playwright_version=1.49.1
node_dir=$servers_cache/node

servers_prologue || exit 1
cp "$root/tests/servers/request/page.php" "$servers_tmp/www/"
chmod a+r "$servers_tmp/www/"*

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
me=$(id -u)

# The key: 32 random bytes, 0600, in a folder of /run no one else can write; root's as root.
key_dir=$(as_root mktemp -d /run/warpkit-request-tests.XXXXXX) || exit 1
trap 'servers_cleanup; as_root rm -rf "$key_dir"' EXIT
as_root chown "$me" "$key_dir" && chmod 700 "$key_dir" || exit 1
key=$key_dir/key
head -c 32 /dev/urandom > "$key" && chmod 600 "$key" || exit 1
other_key=$key_dir/other
head -c 32 /dev/urandom > "$other_key" && chmod 600 "$other_key" || exit 1

# The modules are loaded by the servers' parents, before their workers drop to another user.
so_82=""
module_82() {
    [ -n "$so_82" ] || so_82=$("$root/scripts/build.sh" 8.2 | tail -n 1) || return 1
}
apache_so=""
apache_libphp=""
apache_opcache=""
module_apache() {
    [ -n "$apache_so" ] && return 0
    local host
    host=$("$root/scripts/host.sh" 8.4-zts-apache | tail -n 1) || return 1
    apache_so=$("$root/scripts/build.sh" 8.4-zts-apache | tail -n 1) || return 1
    apache_libphp=$host/lib/apache2/libphp.so
    apache_opcache=$(cat "$host/opcache.path")
}

# mint ARGS...: bin/warpkit-clock token ARGS with this run's key.
mint() { PHP="php8.2 -n" "$root/bin/warpkit-clock" token "$@" --key "$key"; }
# ask PORT [CURL ARGS...]: the JSON answer of page.php (Host 127.0.0.1).
ask() {
    local port=$1
    shift
    curl -s --max-time 30 "$@" "http://127.0.0.1:$port/page.php?json=1"
}
source_of() { php8.2 -n -r '$a = json_decode(stream_get_contents(STDIN), true); echo is_array($a) ? $a["source"] . " " . $a["server"] : "no answer";'; }

fpm_up() {  # fpm_up NAME: the pool behind nginx, the key read at startup; sets NGINX_PORT
    local name=$1
    [ "$me" -eq 0 ] && export FPM_USER=www-data
    fpm_start "$name" -d "extension=$so_82" "${opcache_82[@]}" -d "warpkit.request_clock_key=$key" || return 1
    unset FPM_USER
    nginx_start "$name-nginx" "$FPM_PORT"
}
apache_up() {  # apache_up NAME [INI-LINE]...: sets APACHE_PORT
    local name=$1
    shift
    apache_start "$name" "$apache_libphp" "extension=$apache_so" "zend_extension=$apache_opcache" \
        opcache.enable=1 "warpkit.request_clock_key=$key" "$@" || return 1
    sleep 1  # the parent starts its children after it listens
}

# warned LOG TEXT: how many lines of the module in LOG say TEXT.
warned() { grep -c "warpkit: .*$2" "$1" 2>/dev/null || true; }

# --- browser ---------------------------------------------------------------------------------
# browsers LABEL PORT: the four contexts, while requests without a token load the same server at
# concurrency 8 in batches of 500 for as long as the browsers run: each of those must answer the
# server's own clock, never a context's.
browsers() {
    local label=$1 port=$2 rc=0 plain=$servers_tmp/plain-targets.txt resp=$servers_tmp/plain-$2
    for ((i = 0; i < 500; i++)); do echo "/page.php?json=1&plain=$i"; done > "$plain"
    PLAYWRIGHT_CORE=$node_dir/node_modules/playwright-core CHROMIUM=$(command -v chromium) \
        WARPKIT_PLAYWRIGHT=$root/npm/warpkit-playwright KEY_FILE=$key \
        node "$root/tests/servers/request/browser.cjs" "$label" "http://127.0.0.1:$port/page.php" &
    local browsers=$! batch=0
    while kill -0 "$browsers" 2> /dev/null; do
        batch=$((batch + 1))
        "$client" -p "$port" -c 8 -i "$plain" -o "$resp.$batch" -t 60 > "$resp.summary" 2>&1 ||
            { cat "$resp.summary"; rc=1; break; }
    done
    wait "$browsers" || rc=1
    php8.2 -n -r '
        $label = $argv[1];
        $n = $wrong = 0;
        foreach (array_slice($argv, 2) as $file) {
            $text = file_get_contents($file);
            $at = 0;
            while (preg_match("/R \\d+ (\\d+) \\d+ \\d+ (\\d+)\\n/A", $text, $m, 0, $at)) {
                $at += strlen($m[0]);
                $body = json_decode(substr($text, $at, (int) $m[2]), true);
                $at += (int) $m[2] + 1;
                ++$n;
                if ($m[1] !== "200" || !is_array($body) || $body["source"] !== "real" || $body["carried"]) { ++$wrong; }
            }
        }
        echo "$label: $n requests without a token beside them, $wrong not on the server clock\n";
        exit($n >= 500 && $wrong === 0 ? 0 : 1);' "$label" "$resp".[0-9]* || rc=1
    return $rc
}

browser_leg() {
    local why
    if ! why=$(browser_setup); then
        echo "SKIP browser: $why"
        skipped=$((skipped + 2))
        return
    fi
    local rc name=rc-fpm-$RANDOM
    rc=0
    (cd "$root/npm/warpkit-playwright" && node --test test/ > "$servers_tmp/npm-test.log" 2>&1) ||
        { cat "$servers_tmp/npm-test.log"; rc=1; }
    outcome "warpkit-playwright's own tests (node --test): the fields and signature of its tokens" $rc
    module_82 || return 1
    rc=0
    fpm_up "$name" || rc=1
    [ "$rc" -ne 0 ] || browsers "php-fpm + nginx" "$NGINX_PORT" || rc=1
    [ "$(warned "$servers_tmp/$name/php-errors.log" .)" -eq 0 ] || { grep warpkit "$servers_tmp/$name/php-errors.log" | head -3; rc=1; }
    servers_stop "$name-nginx"
    servers_stop "$name"
    outcome "four Chromium contexts at once, each at its own instant: php-fpm + nginx" $rc
    rc=0
    name=rc-apache-$RANDOM
    if module_apache && apache_up "$name"; then
        browsers "Apache event + mod_php 8.4 ZTS" "$APACHE_PORT" || rc=1
        [ "$(warned "$servers_tmp/$name/php-errors.log" .)" -eq 0 ] || { grep warpkit "$servers_tmp/$name/php-errors.log" | head -3; rc=1; }
    else
        rc=1
    fi
    servers_stop "$name"
    outcome "four Chromium contexts at once, each at its own instant: Apache event + ZTS mod_php" $rc
}

# --- hostile ---------------------------------------------------------------------------------
# hostile_against LABEL PORT LOG joined|last: the hostile requests; then a good one still answers.
hostile_against() {
    local label=$1 port=$2 log=$3 rc=0 good forged big status answer
    good=$(mint freeze @1330837567 --host 127.0.0.1) || return 1
    forged=${good%?}$([ "${good: -1}" = 0 ] && echo 1 || echo 0)
    # A 1 MB header, raw: the server's answer, whatever it is (curl gives up on such a header).
    answer=$(php8.2 -n -r '
        $s = fsockopen("127.0.0.1", (int) $argv[1], $errno, $error, 5);
        stream_set_timeout($s, 30);
        @fwrite($s, "GET /page.php?json=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nWarpkit-Clock: " . str_repeat("A", 1 << 20) . "\r\n\r\n");
        $reply = (string) stream_get_contents($s);
        echo preg_match("~^HTTP/1\\.\\d (\\d+)~", $reply, $m) ? $m[1] : "no answer", " ", preg_match("~\\{.*\\}~", $reply, $j) ? json_decode($j[0], true)["source"] : "";' "$port")
    echo "$label: a 1 MB token: HTTP $answer"
    case $answer in 4*|"200 real") ;; *) rc=1 ;; esac
    for pair in "forged:$forged" "another host:$(mint freeze @1 --host elsewhere.test)" "truncated:${good:0:70}"; do
        answer=$(ask "$port" -H "Warpkit-Clock: ${pair#*:}" | source_of)
        echo "$label: ${pair%%:*}: $answer"
        [[ $answer == real* ]] || rc=1
    done
    # Apache joins repeated headers ("a, b"): malformed; nginx 1.22 passes both to php-fpm, which
    # keeps the last: nothing tells PHP there were two.
    local joined=$4
    answer=$(ask "$port" -H "Warpkit-Clock: wk1~0" -H "Warpkit-Clock: $good" | source_of)
    echo "$label: a repeated header (the first malformed): $answer"
    if [ "$joined" = joined ]; then [[ $answer == real* ]] || rc=1; fi
    answer=$(ask "$port" -H "Warpkit-Clock: $good" | source_of)
    echo "$label: then a good one: $answer"
    [ "$answer" = "token 2012-03-04T05:06:07.000000+00:00" ] || rc=1
    local reason
    for reason in "wrong signature" "another host" "malformed"; do
        # One line per process and reason: at most one per worker (4 for php-fpm, 2 Apache children).
        local n
        n=$(warned "$log" "$reason")
        echo "$label: \"$reason\" logged $n time(s)"
        [ "$n" -ge 1 ] && [ "$n" -le 4 ] || rc=1
    done
    if grep -qF "${good: -64}" "$log" || grep -q 'AAAAAAAAAAAAAAAA' "$log"; then
        echo "  FAIL $label: the log shows a token"; rc=1
    fi
    return $rc
}
hostile_leg() {
    local name=rc-hfpm-$RANDOM rc=0 before after
    module_82 || return 1
    fpm_up "$name" || return 1
    before=$(fpm_workers "$name")
    hostile_against "php-fpm + nginx" "$NGINX_PORT" "$servers_tmp/$name/php-errors.log" last || rc=1
    after=$(fpm_workers "$name")
    [ "$before" = "$after" ] || { echo "  the workers changed: $(echo $before) -> $(echo $after)"; rc=1; }
    servers_stop "$name-nginx"
    servers_stop "$name"
    outcome "hostile tokens through nginx + php-fpm: the real clock, one line per reason, no worker lost" $rc
    rc=0
    name=rc-hapache-$RANDOM
    module_apache && apache_up "$name" || { outcome "hostile tokens through Apache" 1; return; }
    before=$(apache_children "$name")
    hostile_against "Apache" "$APACHE_PORT" "$servers_tmp/$name/php-errors.log" joined || rc=1
    after=$(apache_children "$name")
    [ "$before" = "$after" ] || { echo "  the children changed: $(echo $before) -> $(echo $after)"; rc=1; }
    servers_stop "$name"
    outcome "hostile tokens through Apache event + ZTS mod_php: the real clock, one line per reason, no child lost" $rc
}

# --- pools -----------------------------------------------------------------------------------
pools_leg() {
    module_82 || return 1
    local name=rc-pools-$RANDOM dir rc=0 p
    dir=$servers_tmp/$name
    mkdir -p "$dir"
    declare -A port=()
    local user=""
    [ "$me" -eq 0 ] && user=$'user = www-data\ngroup = www-data'
    {
        printf '[global]\npid = %s\nerror_log = %s\nlog_level = notice\ndaemonize = no\n\n' "$dir/php-fpm.pid" "$dir/php-fpm.log"
        for p in on off rekeyed short raised; do
            port[$p]=$(free_port)
            : > "$dir/$p.log"
            chmod 666 "$dir/$p.log"
            printf '[%s]\n%s\nlisten = 127.0.0.1:%s\npm = static\npm.max_children = 2\ncatch_workers_output = yes\n' "$p" "$user" "${port[$p]}"
            printf 'php_admin_value[error_log] = %s\n' "$dir/$p.log"
            [ "$p" != off ] || echo 'php_admin_value[warpkit.request_clock] = 0'
            [ "$p" != rekeyed ] || echo "php_admin_value[warpkit.request_clock_key] = $other_key"
            [ "$p" != short ] || echo 'php_admin_value[warpkit.request_clock_max_lifetime] = 60'
            [ "$p" != raised ] || echo 'php_admin_value[warpkit.request_clock_max_lifetime] = 7200'
            echo
        done
    } > "$dir/php-fpm.conf"
    local root_flag=()
    [ "$me" -ne 0 ] || [ -n "$user" ] || root_flag=(-R)
    servers_spawn "$name" "$dir/php-fpm.log" php-fpm8.2 -n -F "${root_flag[@]}" -y "$dir/php-fpm.conf" \
        -d "extension=$so_82" -d date.timezone=UTC -d log_errors=1 -d display_errors=0 \
        -d "warpkit.request_clock_key=$key"
    for p in on off rekeyed short raised; do wait_listening "$name" "${port[$p]}" || return 1; done
    local servers=() web
    declare -A web=()
    for p in on off rekeyed short raised; do
        web[$p]=$(free_port)
        servers+=("$(nginx_fastcgi_server "${web[$p]}" "${port[$p]}")")
    done
    mkdir -p "$dir/nginx"
    nginx_write_conf "$dir/nginx" "${servers[@]}"
    servers_spawn "$name-nginx" "$dir/nginx/nginx-error.log" nginx -p "$dir/nginx" -c "$dir/nginx/nginx.conf" -e "$dir/nginx/nginx-error.log"
    for p in on off rekeyed short raised; do wait_listening "$name-nginx" "${web[$p]}" || return 1; done
    local token answer want
    token=$(mint freeze @946684800 --host 127.0.0.1) || return 1
    for p in on off rekeyed; do
        answer=$(ask "${web[$p]}" -H "Warpkit-Clock: $token" | source_of)
        want="token 2000-01-01T00:00:00.000000+00:00"
        [ "$p" != off ] || want=real
        echo "php-fpm pool $p: $answer"
        [[ $answer == $want* ]] || rc=1
    done
    # A pool may shorten the lifetime, never lengthen it past php.ini's (3600 s here).
    for p in short raised; do
        answer=$(ask "${web[$p]}" -H "Warpkit-Clock: $(mint freeze @946684800 --host 127.0.0.1 --for "$([ $p = short ] && echo 120 || echo 5000)")" | source_of)
        echo "php-fpm pool $p (a token for $([ $p = short ] && echo 120 || echo 5000) s): $answer"
        [[ $answer == real* ]] || rc=1
        [ "$(warned "$dir/$p.log" "expires further ahead")" -ge 1 ] || rc=1
    done
    [ "$(warned "$dir/off.log" .)" -eq 0 ] || { echo "  the switched-off pool warned"; rc=1; }
    local n
    n=$(warned "$dir/rekeyed.log" "warpkit.request_clock_key is read once, at startup")
    echo "php-fpm pool rekeyed: \"read once, at startup\" logged $n time(s)"
    [ "$n" -ge 1 ] || rc=1
    servers_stop "$name-nginx"
    servers_stop "$name"
    outcome "php-fpm pools: php_admin_value[warpkit.request_clock]=0 switches tokens off, the lifetime only shortens, another key file is ignored" $rc

    # Where users put it: the key in php.ini, request clocks switched off in conf.d; a pool's
    # php_admin_value cannot switch them on again.
    rc=0
    local m answer_ini
    for m in ini conf; do
        name=rc-$m-$RANDOM
        dir=$servers_tmp/$name
        mkdir -p "$dir/conf.d"
        printf 'extension=%s\ndate.timezone=UTC\nlog_errors=1\ndisplay_errors=0\nwarpkit.request_clock_key=%s\n' \
            "$so_82" "$key" > "$dir/php.ini"
        [ "$m" != conf ] || echo 'warpkit.request_clock=0' > "$dir/conf.d/90-warpkit.ini"
        port[$m]=$(free_port)
        web[$m]=$(free_port)
        {
            printf '[global]\npid = %s\nerror_log = %s\ndaemonize = no\n\n' "$dir/php-fpm.pid" "$dir/php-fpm.log"
            printf '[%s]\n%s\nlisten = 127.0.0.1:%s\npm = static\npm.max_children = 1\n' "$m" "$user" "${port[$m]}"
            [ "$m" != conf ] || echo 'php_admin_value[warpkit.request_clock] = 1'
        } > "$dir/php-fpm.conf"
        PHP_INI_SCAN_DIR=$dir/conf.d servers_spawn "$name" "$dir/php-fpm.log" \
            php-fpm8.2 -c "$dir/php.ini" -F "${root_flag[@]}" -y "$dir/php-fpm.conf"
        wait_listening "$name" "${port[$m]}" || return 1
        mkdir -p "$dir/nginx"
        nginx_write_conf "$dir/nginx" "$(nginx_fastcgi_server "${web[$m]}" "${port[$m]}")"
        servers_spawn "$name-nginx" "$dir/nginx/nginx-error.log" nginx -p "$dir/nginx" -c "$dir/nginx/nginx.conf" -e "$dir/nginx/nginx-error.log"
        wait_listening "$name-nginx" "${web[$m]}" || return 1
        answer_ini=$(ask "${web[$m]}" -H "Warpkit-Clock: $token" | source_of)
        want="token 2000-01-01T00:00:00.000000+00:00"
        [ "$m" != conf ] || want=real
        echo "php-fpm, the key in php.ini$([ "$m" = conf ] && echo ', request clocks off in conf.d, on in the pool'): $answer_ini"
        [[ $answer_ini == $want* ]] || rc=1
        servers_stop "$name-nginx"
        servers_stop "$name"
    done
    outcome "php-fpm: the key read from php.ini; warpkit.request_clock=0 in conf.d holds against a pool's php_admin_value" $rc

    rc=0
    module_apache || { outcome "Apache virtual hosts switch request clocks off" 1; return; }
    name=rc-vhosts-$RANDOM
    APACHE_VHOSTS="
<VirtualHost 127.0.0.1:@PORT@>
    ServerName on.test
    DocumentRoot $servers_tmp/www
</VirtualHost>
<VirtualHost 127.0.0.1:@PORT@>
    ServerName off.test
    DocumentRoot $servers_tmp/www
    php_admin_value warpkit.request_clock 0
</VirtualHost>" apache_up "$name" || { outcome "Apache virtual hosts switch request clocks off" 1; return; }
    local aport=$APACHE_PORT
    local v
    for v in on off; do
        token=$(mint freeze @946684800 --host "$v.test") || return 1
        answer=$(curl -s --max-time 30 -H "Host: $v.test" -H "Warpkit-Clock: $token" "http://127.0.0.1:$aport/page.php?json=1" | source_of)
        echo "Apache vhost $v.test: $answer"
        want="token 2000-01-01T00:00:00.000000+00:00"
        [ "$v" != off ] || want=real
        [[ $answer == $want* ]] || rc=1
    done
    # The on vhost's token at the other: another host.
    answer=$(curl -s --max-time 30 -H "Host: on.test" -H "Warpkit-Clock: $(mint freeze @1 --host off.test)" "http://127.0.0.1:$aport/page.php?json=1" | source_of)
    echo "Apache vhost on.test, a token for off.test: $answer"
    [[ $answer == real* ]] || rc=1
    servers_stop "$name"
    outcome "Apache virtual hosts: php_admin_value warpkit.request_clock 0 switches tokens off; a token holds for its host only" $rc
}

# --- services --------------------------------------------------------------------------------
services_leg() {
    if ! apt_install php-guzzlehttp-guzzle php-symfony-http-client > /dev/null 2>&1; then
        echo "SKIP services: apt could not install php-guzzlehttp-guzzle and php-symfony-http-client"
        skipped=$((skipped + 2))
        return
    fi
    module_82 || return 1
    cp "$root/tests/servers/request/service.php" "$servers_tmp/www/" && chmod a+r "$servers_tmp/www/service.php"
    # Three services as php -S, each with the key: the test names the first and the second.
    local s
    declare -A sport=()
    for s in a b c; do
        sport[$s]=$(free_port)
        WARPKIT_HELPER_SRC=$root/phpunit/src servers_spawn "rc-svc-$s" "$servers_tmp/svc-$s.log"             php8.2 -n -d "extension=$so_82" -d date.timezone=UTC -d log_errors=1 -d display_errors=0             -d "error_log=$servers_tmp/svc-$s-php.log" -d "warpkit.request_clock_key=$key"             -S "127.0.0.1:${sport[$s]}" -t "$servers_tmp/www"
    done
    for s in a b c; do wait_listening "rc-svc-$s" "${sport[$s]}" || return 1; done
    local token via rc answer
    # For localhost, any port: only the middleware keeps it from the third service.
    token=$(mint freeze @1330837567.5 --host localhost) || return 1
    local b_url="http://localhost:${sport[b]}" c_url="http://localhost:${sport[c]}"
    for via in guzzle symfony; do
        rc=0
        chain() {  # chain TARGET: what the first service and the one it reached answered
            curl -s --max-time 60 -H "Host: localhost:${sport[a]}" -H "Warpkit-Clock: $token" -G                 --data-urlencode "via=$via" --data-urlencode "hosts=localhost:${sport[b]}"                 --data-urlencode "target=$1" "http://127.0.0.1:${sport[a]}/service.php" |
                php8.2 -n -r '$a = json_decode(stream_get_contents(STDIN), true);
                    echo is_array($a) ? "first {$a["self"]["source"]} {$a["self"]["server"]}, next {$a["downstream"]["source"]} {$a["downstream"]["server"]}" . ($a["downstream"]["carried"] ? " (carried a token)" : " (carried none)") : "no answer";'
        }
        answer=$(chain "$b_url/page.php?json=1")
        echo "$via: the second service: $answer"
        [[ $answer == "first token 2012-03-04T05:06:07.500000+00:00, next token 2012-03-04T05:06:07.500000+00:00 (carried a token)" ]] || rc=1
        answer=$(chain "$b_url/service.php?redirect=$(php8.2 -n -r 'echo rawurlencode($argv[1]);' "$c_url/page.php?json=1")")
        echo "$via: the second service redirecting to a third not named: $answer"
        [[ $answer == "first token "*", next real "*"(carried none)" ]] || rc=1
        answer=$(chain "$c_url/page.php?json=1")
        echo "$via: the third service, not named: $answer"
        [[ $answer == "first token "*", next real "*"(carried none)" ]] || rc=1
        outcome "a chain of two PHP services follows the caller's clock through the $via forwarding; a redirect to another host gets no token" $rc
    done
    for s in a b c; do
        grep -h 'PHP \(Fatal\|Warning\)' "$servers_tmp/svc-$s-php.log" 2>/dev/null | head -3
        servers_stop "rc-svc-$s"
    done
}

for leg in "${legs[@]}"; do
    case $leg in
        browser) note "request clocks: four Chromium contexts at once against php-fpm + nginx and Apache + ZTS mod_php"; browser_leg ;;
        hostile) note "request clocks: hostile tokens through nginx + php-fpm and Apache"; hostile_leg ;;
        pools) note "request clocks: php-fpm pools and Apache virtual hosts that switch them off"; pools_leg ;;
        services) note "request clocks: a chain of two PHP services, the token forwarded by the helper's middleware"; services_leg ;;
    esac
done

summary
