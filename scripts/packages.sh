#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Installs the Debian packages the host build, the extension and its tests need (only those missing).
set -euo pipefail
need=(build-essential autoconf pkg-config xz-utils dpkg-dev cmake libgtest-dev googletest file valgrind libxml2-dev faketime curl php-pear php-parser phpunit composer apache2-bin apache2-dev php-nesbot-carbon php-illuminate-support php-monolog php8.2-xdebug php8.2-pcov php8.2-apcu php8.2-uopz php-amphp-amp)
# Extensions of a test run, for scripts/extension-matrix.sh, which loads them by hand: installed
# here they are switched off again, so Debian's PHP everywhere else (php-fpm, PHPUnit) stays as it was.
quiet_extensions=(xdebug pcov apcu uopz)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "installing: ${missing[*]}"
# Stale lists make installs fail with 404s; refresh and retry once.
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq "${missing[@]}" >/dev/null 2>&1 || {
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
}
for p in "${missing[@]}"; do
  for e in "${quiet_extensions[@]}"; do
    [ "$p" != "php8.2-$e" ] || $sudo phpdismod -v 8.2 -s ALL "$e"
  done
done
