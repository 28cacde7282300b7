#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Provides a Debian root (made with debootstrap) holding a PHP the machine's own Debian does not
# have, and prints its folder on the last line. Roots are kept in the cache and reused: a finished
# one is rebuilt only when its recipe's revision is raised (Debian experimental replaces its PHP
# without notice); remove roots/NAME and roots/NAME.complete to start one afresh.
#
#   scripts/root.sh NAME     NAME is one of:
#     sid-8.5   Debian sid with Debian experimental's PHP 8.5 (NTS, opcache built in): php8.5-cli,
#               -common, -dev, -readline (and -intl, -mbstring, -xml when experimental has them), faketime,
#               the build tools, Carbon, Laravel's support classes, Monolog and PHPUnit 13 from sid
#     sid-8.4   Debian sid with its own PHP 8.4 (NTS): php8.4-cli, -dev, -intl, -opcache, -xdebug,
#               -pcov, -fpm, -mysql, -sqlite3, PHPUnit 13, Laravel 13, symfony/clock and the
#               PHPUnit bridge 7.4, Carbon 3, Monolog 3, Revolt's event loop, Composer,
#               mariadb-server, faketime and the build tools
#     trixie    Debian 13 with its own PHP 8.4 (NTS): php8.4-cli, -dev, -intl, -opcache, -xdebug,
#               -pcov, -fpm, PHPUnit 11, Laravel 10, symfony/clock, psr/clock, Carbon, Monolog,
#               faketime and the build tools
#   scripts/root.sh --list   prints every root name
#
# Run commands in a root with scripts/in-root.sh DIR COMMAND. The apt mirror is read from this
# machine's own apt sources. Needs root (debootstrap, chroot).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
names=(sid-8.5 sid-8.4 trixie)

mirror() {  # mirror main|security: the URIs of the machine's Debian stanza of that kind (as host.sh's)
  local want=$1
  awk -v want="$want" '
    /^URIs:/ { uri=$2 }
    /^Suites:/ { sec=($0 ~ /-security/); if ((want=="security") == sec) { print uri; exit } }
  ' /etc/apt/sources.list.d/debian.sources
}

name=${1:?usage: $0 NAME (one of: ${names[*]}) | --list}
case $name in
  --list) printf '%s\n' "${names[@]}"; exit 0 ;;
  sid-8.5 | sid-8.4) suite=sid ;;
  trixie) suite=trixie ;;
  *) echo "unknown root $name; one of: ${names[*]}" >&2; exit 2 ;;
esac

# A recipe's revision: raised when a root's packages change, so that a cached root made from an
# older recipe is made again (a stamp without one is of revision 1).
case $name in
  sid-8.5) recipe=2 ;;  # 2: sid's PHPUnit with experimental's xml
  *) recipe=1 ;;
esac

dir=$cache/roots/$name
stamp=$dir.complete
finished() {
  [ -f "$stamp" ] && [ -x "$dir/bin/sh" ] || return 1
  local made
  made=$(sed -n 's/.*recipe \([0-9]*\).*/\1/p' "$stamp")
  [ "${made:-1}" = "$recipe" ]
}
if finished; then echo "$dir"; exit 0; fi
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap, chroot)" >&2; exit 1; }
mkdir -p "$cache/roots"

# One build of a root at a time; a second caller waits and then finds it finished.
exec 9> "$dir.lock"
flock 9
if finished; then echo "$dir"; exit 0; fi

export DEBIAN_FRONTEND=noninteractive
command -v debootstrap > /dev/null || apt_install debootstrap
main_uri=$(mirror main)
sec_uri=$(mirror security)
[ -n "$main_uri" ] || { echo "no URIs: in /etc/apt/sources.list.d/debian.sources" >&2; exit 1; }

# A folder is only ever removed with nothing mounted inside it (a /dev left bound there by a killed
# run would be emptied with it).
remove() {
  if grep -qF " $1/" /proc/mounts; then echo "$1 has mounts inside; unmount them first" >&2; exit 1; fi
  rm -rf "$1"
}

started=$(date +%s)
work=$dir.partial
remove "$work"
echo "making the root $name: debootstrap $suite into $work, then its packages (logs: $cache/roots/$name.*.log)" >&2
debootstrap --variant=minbase "$suite" "$work" "$main_uri" > "$cache/roots/$name.debootstrap.log" 2>&1 \
  || { tail -n 30 "$cache/roots/$name.debootstrap.log" >&2; exit 1; }

# The root's apt: its suites from the machine's mirror; Release files a mirror keeps past their
# validity (a frozen snapshot, experimental) are still taken.
{
  echo "Types: deb"
  echo "URIs: $main_uri"
  case $suite in
    sid) if [ "$name" = sid-8.5 ]; then echo "Suites: sid experimental"; else echo "Suites: sid"; fi ;;
    trixie) echo "Suites: trixie trixie-updates" ;;
  esac
  echo "Components: main"
  if [ "$suite" = trixie ] && [ -n "$sec_uri" ]; then
    printf '\nTypes: deb\nURIs: %s\nSuites: trixie-security\nComponents: main\n' "$sec_uri"
  fi
} > "$work/etc/apt/sources.list.d/debian.sources"
rm -f "$work/etc/apt/sources.list"
printf 'Acquire::Check-Valid-Until "false";\nAPT::Install-Recommends "false";\n' \
  > "$work/etc/apt/apt.conf.d/90warpkit"
cp /etc/resolv.conf "$work/etc/resolv.conf"
# Packages' services (php-fpm) are not started in the root.
printf '#!/bin/sh\nexit 101\n' > "$work/usr/sbin/policy-rc.d"
chmod 0755 "$work/usr/sbin/policy-rc.d"

in_root() { "$root/scripts/in-root.sh" "$work" env DEBIAN_FRONTEND=noninteractive "$@"; }
log=$cache/roots/$name.apt.log
: > "$log"
logged() { "$@" >> "$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }; }
apt_install() { echo "installing into $name: $*" >&2; logged in_root apt-get install -y -q "$@"; }
logged in_root apt-get update -q

case $name in
  trixie)
    apt_install php8.4-cli php8.4-dev php8.4-intl php8.4-opcache php8.4-xdebug php8.4-pcov php8.4-fpm \
      phpunit php-laravel-framework php-symfony-clock php-psr-clock php-nesbot-carbon php-monolog \
      php-symfony-phpunit-bridge faketime g++ make procps
    ;;
  sid-8.4)
    # sid's own PHP and its packages; MariaDB and pdo_mysql/pdo_sqlite for database tests.
    apt_install php8.4-cli php8.4-dev php8.4-intl php8.4-opcache php8.4-xdebug php8.4-pcov php8.4-fpm \
      php8.4-mysql php8.4-sqlite3 php8.4-mbstring php8.4-xml phpunit php-laravel-framework \
      php-symfony-clock php-psr-clock php-symfony-phpunit-bridge php-nesbot-carbon php-monolog \
      php-revolt-event-loop composer mariadb-server faketime g++ make procps
    ;;
  sid-8.5)
    # Experimental's php-common declares Breaks on the php8.5-common it carries, so apt cannot
    # install the two together: sid's php-common, everything else, and what experimental's debs
    # depend on are installed with apt first; the debs then with dpkg, which leaves apt unwilling
    # to resolve anything in this root afterwards.
    # (Sid's PHPUnit is code only: 8.5 runs it with its own dom, xml and xmlwriter.)
    apt_install php-common faketime g++ make autoconf automake libtool pkg-config shtool procps \
      php-nesbot-carbon php-illuminate-support php-monolog phpunit
    # intl for the suite, mbstring for Carbon 3 (sid's), xml for PHPUnit, when experimental has them.
    debs=(php8.5-cli php8.5-common php8.5-dev php8.5-readline)
    for optional in php8.5-intl php8.5-mbstring php8.5-xml; do
      if in_root apt-cache show "$optional" >/dev/null 2>&1; then debs+=("$optional"); fi
    done
    in_root sh -c "mkdir -p /var/tmp/php8.5-debs && cd /var/tmp/php8.5-debs && rm -f ./*.deb &&
      apt-get download -q -t experimental ${debs[*]}" >> "$log" 2>&1
    # Their dependencies but one another and php-common, first of each alternative, no versions.
    deps=$(in_root sh -c 'for d in /var/tmp/php8.5-debs/*.deb; do
        dpkg-deb -f "$d" Depends; dpkg-deb -f "$d" Pre-Depends; echo; done' |
      tr ',' '\n' | sed -E 's/\|.*//; s/\(.*\)//; s/:any//; s/[[:space:]]//g' |
      grep -vE '^$|^php8\.5-|^php-common$' | sort -u)
    # shellcheck disable=SC2086
    apt_install $deps
    logged in_root sh -c 'dpkg --force-depends --force-breaks -i /var/tmp/php8.5-debs/*.deb'
    in_root php8.5 -v >&2
    ;;
esac
in_root apt-get clean

remove "$dir"
mv "$work" "$dir"
echo "built $(date -u +%FT%TZ) in $(( $(date +%s) - started ))s on $(nproc) cores, recipe $recipe" > "$stamp"
echo "made the root $name in $(since "$started") on $(nproc) cores" >&2
echo "$dir"
