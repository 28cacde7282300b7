# SPDX-License-Identifier: BSD-3-Clause
# Starts and stops the servers of the server tests and the throughput benchmark: Debian's php-fpm
# behind nginx, and Apache's event MPM with a thread-safe mod_php. Sourced by
# scripts/server-tests.sh and bench/throughput.sh; bash only.
#
#   servers_packages              installs the Debian packages they need (only those missing)
#   servers_init                  a private folder for configs, logs and the page; stops everything
#                                 started here when the shell exits, also on failure or a signal
#   fpm_start NAME [-d K=V]...    php-fpm8.2 -n with a pool of 4 static workers; sets FPM_PORT
#                                 (FPM_USER=NAME, as root: the workers run as that user, not root)
#   nginx_start NAME FPM_PORT     nginx in front of it; sets NGINX_PORT
#   apache_start NAME LIBPHP [INI-LINE]...   apache2 with the event MPM, 2 children of 16 threads
#                                 (APACHE_CHILDREN=N, APACHE_THREADS=N); sets APACHE_PORT
#                                 (APACHE_VHOSTS=TEXT: virtual hosts, @PORT@ standing for its port,
#                                 added to its configuration). The INI-LINEs come after its own
#                                 php.ini lines, so they may override them (error_log=...).
#   servers_stop NAME             stops one of them (by the id it was started with)
#   fpm_master NAME, server_log NAME    the master's pid, the server's log file
#   SERVER_CPUS=LIST              (set before a start) runs that server on those CPUs only
#   load_client                   builds the load client (tests/servers/loadclient.c); prints its path
#   browser_setup                 Debian's chromium, nodejs and npm, and playwright-core
#                                 $playwright_version into $node_dir; on failure, prints what is missing
#
# Every server listens on 127.0.0.1 only, on a port found free at run time.

servers_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
servers_root=$(cd "$servers_dir/../.." && pwd)
servers_cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
declare -A servers_pid=()
declare -A servers_log=()
servers_tmp=""

servers_packages() {
    # apache2-bin is Debian's Apache itself (the server and its modules) without the machine's
    # own service; apache2-dev brings apxs for the mod_php build. phpunit wants mbstring and xml.
    local need=(build-essential php8.2-cli php8.2-opcache php8.2-fpm nginx apache2-bin apache2-dev
                php8.2-mbstring php8.2-xml php-nesbot-carbon php-illuminate-support php-monolog phpunit)
    local missing=() p
    for p in "${need[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "installing: ${missing[*]}"
    # The packages would start the machine's own nginx, Apache and php-fpm; nothing here wants
    # them, and nginx and Apache would fight over port 80. A policy that refuses every start
    # stands while apt runs, unless the machine has a policy of its own.
    local policy=/usr/sbin/policy-rc.d own_policy=no
    if [ ! -e "$policy" ]; then
        own_policy=yes
        printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" > /dev/null
        $sudo chmod 755 "$policy"
    fi
    export DEBIAN_FRONTEND=noninteractive
    local rc=0
    $sudo apt-get install -y -qq "${missing[@]}" > /dev/null 2>&1 || {
        $sudo apt-get update -qq
        $sudo apt-get install -y -qq "${missing[@]}" || rc=1
    }
    [ "$own_policy" = yes ] && $sudo rm -f "$policy"
    return $rc
}

servers_init() {
    servers_tmp=$(mktemp -d "${TMPDIR:-/tmp}/warpkit-servers.XXXXXX")
    # Apache's children run as www-data when started by root: they read the page from here.
    chmod 755 "$servers_tmp"
    mkdir -p "$servers_tmp/www"
    cp "$servers_dir/clock.php" "$servers_tmp/www/clock.php"
    chmod -R a+rX "$servers_tmp/www"
    trap servers_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

servers_cleanup() {
    local name
    for name in "${!servers_pid[@]}"; do
        servers_stop "$name"
    done
    if [ -n "$servers_tmp" ] && [ -z "${WARPKIT_KEEP_SERVERS:-}" ]; then
        rm -rf "$servers_tmp"
    fi
}

# A port on 127.0.0.1 that nothing listens on now, and none handed out before in this run.
servers_ports=" "
free_port() {
    local port
    while :; do
        port=$(php8.2 -n -r '$s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false); echo substr($n, strrpos($n, ":") + 1);')
        case $servers_ports in *" $port "*) continue ;; esac
        servers_ports="$servers_ports$port "
        echo "$port"
        return
    done
}

# Waits until something answers TCP connections on the port, or the process is gone.
wait_listening() {
    local name=$1 port=$2 i
    for ((i = 0; i < 150; i++)); do
        if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            return 0
        fi
        if ! kill -0 "${servers_pid[$name]}" 2>/dev/null; then
            echo "$name exited at start; its log:" >&2
            tail -n 20 "${servers_log[$name]}" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "$name does not listen on 127.0.0.1:$port; its log:" >&2
    tail -n 20 "${servers_log[$name]}" >&2
    return 1
}

# servers_spawn NAME LOG COMMAND...: starts a server in the foreground mode of its own, in the
# background of this shell; on the CPUs of SERVER_CPUS (a taskset list) when that is set.
servers_spawn() {
    local name=$1 log=$2
    shift 2
    [ -z "${SERVER_CPUS:-}" ] || set -- taskset -c "$SERVER_CPUS" "$@"
    "$@" < /dev/null >> "$log" 2>&1 &
    servers_pid[$name]=$!
    servers_log[$name]=$log
}

servers_stop() {
    local name=$1 pid=${servers_pid[$1]:-}
    [ -n "$pid" ] || return 0
    unset "servers_pid[$name]"
    kill -TERM "$pid" 2>/dev/null || return 0
    local i
    for ((i = 0; i < 100; i++)); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
        sleep 0.1
    done
    # A master that does not stop: its children first, then itself.
    local kids
    kids=$(ps -o pid= --ppid "$pid" 2>/dev/null || true)
    [ -z "$kids" ] || kill -KILL $kids 2>/dev/null
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

server_log() { echo "${servers_log[$1]}"; }
fpm_master() { echo "${servers_pid[$1]}"; }

# The workers of a php-fpm master, one pid a line.
fpm_workers() { ps -o pid= --ppid "${servers_pid[$1]}" | tr -d ' ' | sort -n; }

fpm_start() {
    local name=$1
    shift
    local dir=$servers_tmp/$name
    mkdir -p "$dir"
    FPM_PORT=$(free_port)
    local user="" root_flag=()
    if [ "$(id -u)" -eq 0 ]; then
        user="user = ${FPM_USER:-root}"
        [ -n "${FPM_USER:-}" ] || root_flag=(-R)
    fi
    cat > "$dir/php-fpm.conf" <<EOF
[global]
pid = $dir/php-fpm.pid
error_log = $dir/php-fpm.log
log_level = notice
daemonize = no

[load]
$user
listen = 127.0.0.1:$FPM_PORT
listen.backlog = 511
pm = static
pm.max_children = 4
pm.max_requests = 0
catch_workers_output = yes
EOF
    : > "$dir/php-errors.log"
    [ -z "${FPM_USER:-}" ] || chmod 666 "$dir/php-errors.log"
    servers_spawn "$name" "$dir/php-fpm.log" php-fpm8.2 -n -F "${root_flag[@]}" -y "$dir/php-fpm.conf" \
        -d date.timezone=UTC -d error_reporting=-1 -d display_errors=0 -d display_startup_errors=0 \
        -d log_errors=1 -d "error_log=$dir/php-errors.log" -d max_execution_time=30 -d memory_limit=128M \
        "$@"
    wait_listening "$name" "$FPM_PORT"
}

# The server block of an nginx in front of php-fpm: nginx_fastcgi_server LISTEN_PORT FPM_PORT
nginx_fastcgi_server() {
    cat <<EOF
    server {
        listen 127.0.0.1:$1;
        root $servers_tmp/www;
        location ~ \.php\$ {
            fastcgi_pass 127.0.0.1:$2;
            fastcgi_read_timeout 60s;
            fastcgi_param SCRIPT_FILENAME \$document_root\$fastcgi_script_name;
            fastcgi_param SCRIPT_NAME \$fastcgi_script_name;
            fastcgi_param QUERY_STRING \$query_string;
            fastcgi_param REQUEST_METHOD \$request_method;
            fastcgi_param CONTENT_TYPE \$content_type;
            fastcgi_param CONTENT_LENGTH \$content_length;
            fastcgi_param REQUEST_URI \$request_uri;
            fastcgi_param DOCUMENT_ROOT \$document_root;
            fastcgi_param SERVER_PROTOCOL \$server_protocol;
            fastcgi_param GATEWAY_INTERFACE CGI/1.1;
            fastcgi_param REMOTE_ADDR \$remote_addr;
            fastcgi_param REMOTE_PORT \$remote_port;
            fastcgi_param SERVER_ADDR \$server_addr;
            fastcgi_param SERVER_PORT \$server_port;
            fastcgi_param SERVER_NAME \$server_name;
        }
    }
EOF
}

# An nginx of the test's own in DIR, in the foreground, every file of it in DIR, its http block
# holding the lines given: nginx_write_conf DIR LINES...
nginx_write_conf() {
    local dir=$1
    shift
    {
        cat <<EOF
daemon off;
master_process on;
worker_processes 2;
pid $dir/nginx.pid;
error_log $dir/nginx-error.log warn;
events { worker_connections 1024; }
http {
    access_log off;
    client_body_temp_path $dir/body;
    fastcgi_temp_path $dir/fastcgi;
    proxy_temp_path $dir/proxy;
    uwsgi_temp_path $dir/uwsgi;
    scgi_temp_path $dir/scgi;
EOF
        printf '%s\n' "$@"
        echo "}"
    } > "$dir/nginx.conf"
}

nginx_start() {
    local name=$1 fpm_port=$2
    local dir=$servers_tmp/$name
    mkdir -p "$dir"
    NGINX_PORT=$(free_port)
    nginx_write_conf "$dir" "    keepalive_requests 1000000;" "    keepalive_timeout 120s;" \
        "$(nginx_fastcgi_server "$NGINX_PORT" "$fpm_port")"
    servers_spawn "$name" "$dir/nginx-error.log" nginx -p "$dir" -c "$dir/nginx.conf" -e "$dir/nginx-error.log"
    wait_listening "$name" "$NGINX_PORT"
}

apache_start() {
    local name=$1 libphp=$2
    shift 2
    local dir=$servers_tmp/$name
    mkdir -p "$dir/php"
    APACHE_PORT=$(free_port)
    local run_as=""
    [ "$(id -u)" -eq 0 ] && run_as=$'User www-data\nGroup www-data'
    : > "$dir/php-errors.log"
    chmod 666 "$dir/php-errors.log"
    {
        printf '%s\n' date.timezone=UTC error_reporting=-1 display_errors=0 display_startup_errors=0 \
            log_errors=1 "error_log=$dir/php-errors.log" max_execution_time=30 memory_limit=128M
        printf '%s\n' "$@"
    } > "$dir/php/php.ini"
    local mods=/usr/lib/apache2/modules
    local children=${APACHE_CHILDREN:-2} threads=${APACHE_THREADS:-16}
    # A single child keeps one spare thread, so that no request waits for a second to start.
    local min_spare=$threads
    [ "$children" -gt 1 ] || min_spare=1
    cat > "$dir/httpd.conf" <<EOF
ServerRoot $dir
ServerName 127.0.0.1
Listen 127.0.0.1:$APACHE_PORT
PidFile $dir/apache.pid
DefaultRuntimeDir $dir
Mutex file:$dir default
ErrorLog $dir/apache-error.log
LogLevel warn
$run_as
LoadModule mpm_event_module $mods/mod_mpm_event.so
LoadModule authz_core_module $mods/mod_authz_core.so
LoadModule php_module $libphp
PHPIniDir $dir/php
StartServers $children
ServerLimit $children
ThreadsPerChild $threads
ThreadLimit $threads
MaxRequestWorkers $((children * threads))
MinSpareThreads $min_spare
MaxSpareThreads $((children * threads))
MaxConnectionsPerChild 0
KeepAlive On
MaxKeepAliveRequests 0
KeepAliveTimeout 120
Timeout 60
DocumentRoot $servers_tmp/www
<Directory />
    Require all denied
</Directory>
<Directory $servers_tmp/www>
    Require all granted
</Directory>
<FilesMatch "\.php\$">
    SetHandler application/x-httpd-php
</FilesMatch>
${APACHE_VHOSTS:+${APACHE_VHOSTS//@PORT@/$APACHE_PORT}}
EOF
    servers_spawn "$name" "$dir/apache-error.log" apache2 -d "$dir" -f "$dir/httpd.conf" -DFOREGROUND
    wait_listening "$name" "$APACHE_PORT"
}

# The children of an Apache parent (one pid a line).
apache_children() { ps -o pid= --ppid "${servers_pid[$1]}" | tr -d ' ' | sort -n; }

load_client() {
    local bin=$servers_cache/loadclient
    mkdir -p "$servers_cache"
    if [ ! -x "$bin" ] || [ "$servers_dir/loadclient.c" -nt "$bin" ]; then
        cc -O2 -Wall -Wextra -Werror -o "$bin" "$servers_dir/loadclient.c" || return 1
    fi
    echo "$bin"
}

browser_setup() {
    apt_install chromium > /dev/null 2>&1 || { echo "no chromium (apt could not install it)"; return 1; }
    command -v node > /dev/null || apt_install nodejs > /dev/null 2>&1 || { echo "no nodejs"; return 1; }
    command -v npm > /dev/null || apt_install npm > /dev/null 2>&1 || { echo "no npm"; return 1; }
    local pkg=$node_dir/node_modules/playwright-core/package.json
    if [ ! -f "$pkg" ] || ! grep -q "\"version\": \"$playwright_version\"" "$pkg"; then
        echo "installing playwright-core@$playwright_version into $node_dir" >&2
        mkdir -p "$node_dir"
        # It downloads no browser at install (playwright-core has no install script that does).
        (cd "$node_dir" && npm install --no-audit --no-fund --no-save --loglevel=error \
            --prefix "$node_dir" "playwright-core@$playwright_version" >&2) ||
            { echo "npm could not install playwright-core@$playwright_version"; return 1; }
    fi
}
