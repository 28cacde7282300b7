#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Installs the Debian packages that are missing (apt's output goes to the cache's apt.log):
#
#   scripts/packages.sh           what the host builds, the extension and every test need
#   scripts/packages.sh --build   what building the extension against Debian's PHP 8.2 and its
#                                 demonstration need (scripts/setup.sh); host.sh 8.2 adds PHP itself
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
build=(build-essential autoconf pkg-config xz-utils dpkg-dev)
tests=(cmake libgtest-dev googletest file valgrind libxml2-dev faketime curl php-pear php-parser phpunit
       composer apache2-bin apache2-dev php-nesbot-carbon php-illuminate-support php-monolog php8.2-xdebug
       php8.2-pcov php8.2-apcu php8.2-uopz php-amphp-amp clang-format mariadb-server-core
       mariadb-client-core php8.2-mysql php8.2-sqlite3)
case ${1:-} in
  --build) need=("${build[@]}") ;;
  "") need=("${build[@]}" "${tests[@]}") ;;
  *) echo "usage: $0 [--build]" >&2; exit 2 ;;
esac
# Extensions of a test run, for scripts/extension-matrix.sh, which loads them by hand: installed
# here they are switched off again, so Debian's PHP everywhere else (php-fpm, PHPUnit) stays as it was.
quiet_extensions=(xdebug pcov apcu uopz)
off=()
for e in "${quiet_extensions[@]}"; do
  dpkg-query -W -f='${Status}' "php8.2-$e" 2> /dev/null | grep -q 'install ok installed' || off+=("$e")
done
apt_install "${need[@]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
for e in "${off[@]+"${off[@]}"}"; do
  if dpkg-query -W -f='${Status}' "php8.2-$e" 2> /dev/null | grep -q 'install ok installed'; then
    "${sudo[@]}" phpdismod -v 8.2 -s ALL "$e"
  fi
done
