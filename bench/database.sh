#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Queries per second with and without the module, where nothing is mocked: Debian's 8.2 with
# mysqlnd, mysqli, PDO_MySQL and pdo_sqlite against a MariaDB server of its own (as nobody, on a
# private socket; tests/database/mariadb.sh) and SQLite in memory.
#
#   bench/database.sh [ROUNDS]     ROUNDS (default 5) of 2 s per configuration, interleaved,
#                                  server and client on CPU BENCH_CPU (default 1)
#
# Columns: the host alone; the module loaded (warpkit.mock_database off); the setting on with the
# clock real. Each cell is the best of the rounds, its ratio to the host alone beside it; the
# target is every ratio at least 0.99 (within 1%), flagged `*` where missed. Needs root (the server
# runs as nobody) and installs mariadb-server-core, mariadb-client-core, php8.2-mysql and
# php8.2-sqlite3 with apt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../scripts/lib.sh
source "$root/scripts/lib.sh"
# shellcheck source=../tests/database/mariadb.sh
source "$root/tests/database/mariadb.sh"
rounds=${1:-5}
# Client and server on one CPU: a round trip is then two switches on a busy core, not two wakeups
# of idle ones, whose latency varies far more than 1%.
if [ -z "${BENCH_PINNED:-}" ]; then
    BENCH_PINNED=1 exec taskset -c "${BENCH_CPU:-1}" "$0" "$@"
fi
apt_install mariadb-server-core mariadb-client-core php8.2-mysql php8.2-sqlite3
so=${BENCH_MODULE:-$("$root/scripts/build.sh" 8.2 | tail -n 1)}
trap mariadb_stop EXIT
mariadb_start
export WARPKIT_MYSQL_SOCKET=$mariadb_socket
modules=(-d extension=mysqlnd -d extension=mysqli -d extension=pdo -d extension=pdo_mysql -d extension=pdo_sqlite)
declare -A config=(
    [host]=""
    [module]="-d extension=$so"
    [on]="-d extension=$so -d warpkit.mock_database=1"
)
declare -A best=()
for ((r = 0; r < rounds; r++)); do
    for kind in pdo mysqli sqlite; do
        for c in host module on; do
            # shellcheck disable=SC2086
            q=$(php8.2 -n "${modules[@]}" ${config[$c]} "$root/bench/database.php" "$kind" 2 | cut -d' ' -f2)
            [ "${best[$kind,$c]:-0}" -ge "$q" ] || best[$kind,$c]=$q
        done
    done
done
echo "queries per second, best of $rounds rounds of 2 s (MariaDB $(mariadb_sql -N -e 'SELECT VERSION()'), Debian's PHP 8.2, client and server on CPU ${BENCH_CPU:-1})"
printf '%-8s %12s %20s %20s\n' "" "host" "module, setting off" "setting on, real"
for kind in pdo mysqli sqlite; do
    h=${best[$kind,host]}
    row=$(printf '%-8s %12s' "$kind" "$h")
    for c in module on; do
        v=${best[$kind,$c]}
        ratio=$(awk -v v="$v" -v h="$h" 'BEGIN { printf "%.3f", v / h }')
        flag=$(awk -v r="$ratio" 'BEGIN { print (r < 0.99 ? "*" : " ") }')
        row+=$(printf ' %12s (%s)%s' "$v" "$ratio" "$flag")
    done
    echo "$row"
done
