# SPDX-License-Identifier: BSD-3-Clause
# A MariaDB server of a run's own, for scripts/database-tests.sh and bench/database.sh; bash only.
#
#   mariadb_start [OPTION]...   Debian's mariadbd as nobody in a new private folder, on a socket
#                               there, no networking, the options added; root has no password.
#                               Sets mariadb_socket (the path the server's side sees); false (its
#                               log shown) if it does not start
#   mariadb_stop                stops it (by the id it wrote) and removes its folder
#   mariadb_sql ARGS...         the mariadb client on that socket, as root
#
# Safe under `set -e`. With mariadb_root set to a Debian root's folder (scripts/root.sh), the root's own server runs
# inside it (scripts/in-root.sh), its folder under the root's /tmp.

mariadb_root=""
mariadb_dir=""
mariadb_pid=""
mariadb_socket=""

mariadb_run() {
    if [ -n "$mariadb_root" ]; then
        "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/in-root.sh" "$mariadb_root" "$@"
    else
        "$@"
    fi
}

mariadb_start() {
    mariadb_dir=$(mktemp -d "$mariadb_root/tmp/warpkit-mariadb.XXXXXX") || return 1
    # Traversable, so that the workers of another user reach the socket.
    chmod 0755 "$mariadb_dir"
    chown nobody:nogroup "$mariadb_dir"
    local inner=${mariadb_dir#"$mariadb_root"} i
    local as_nobody=(mariadb_run setpriv --reuid=nobody --regid=nogroup --clear-groups)
    mariadb_socket=$inner/mariadb.sock
    # --force: a root may not resolve the machine's host name, which a socket does not need.
    if ! "${as_nobody[@]}" mariadb-install-db --no-defaults --datadir="$inner/data" --force \
            --auth-root-authentication-method=normal --skip-test-db --skip-name-resolve \
            > "$mariadb_dir/install.log" 2>&1; then
        tail -n 20 "$mariadb_dir/install.log" >&2
        return 1
    fi
    "${as_nobody[@]}" mariadbd --no-defaults --datadir="$inner/data" --socket="$mariadb_socket" \
        --skip-networking --pid-file="$inner/mariadbd.pid" --log-error="$inner/error.log" \
        --innodb-buffer-pool-size=32M "$@" < /dev/null > /dev/null 2>&1 &
    mariadb_pid=$!
    for ((i = 0; i < 300; i++)); do
        mariadb_sql -e 'SELECT 1' > /dev/null 2>&1 && return 0
        kill -0 "$mariadb_pid" 2>/dev/null || break
        sleep 0.1
    done
    tail -n 20 "$mariadb_dir/error.log" >&2
    return 1
}

mariadb_sql() { mariadb_run mariadb --no-defaults --socket="$mariadb_socket" -u root "$@"; }

mariadb_stop() {
    if [ -n "$mariadb_pid" ]; then
        # The server's own id: inside a root, the job started is in-root.sh's.
        local server i
        server=$(cat "$mariadb_dir/mariadbd.pid" 2>/dev/null) || server=""
        kill -TERM "${server:-$mariadb_pid}" 2>/dev/null || true
        for ((i = 0; i < 100; i++)); do kill -0 "$mariadb_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL ${server:+"$server"} "$mariadb_pid" 2>/dev/null || true
        wait "$mariadb_pid" 2>/dev/null || true
        mariadb_pid=""
    fi
    [ -z "$mariadb_dir" ] || rm -rf "$mariadb_dir"
    mariadb_dir=""
}
