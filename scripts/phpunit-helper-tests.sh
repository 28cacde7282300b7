#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Tests the PHPUnit helper in phpunit/ with the module, on three PHPUnit majors:
#   debian12  Debian 12's PHP 8.2 and PHPUnit 9.6 (phpunit/phpunit-9.xml): the helper's own suite,
#             its Carbon bridge (php-nesbot-carbon; the Laravel and Symfony ones skip, Debian 12
#             has neither package), then a throwaway project that requires the helper by path with
#             Debian's Composer (offline, Packagist off) and runs a test case from its autoloader;
#   trixie    Debian 13's PHP 8.4 and PHPUnit 11.5 in the Debian 13 root (phpunit/phpunit.xml.dist):
#             the same suite with every bridge against the root's Laravel 10.48, symfony/clock 6.4
#             and Carbon, none skipped; the module built there with the root's phpize;
#   sid-8.4   the same on Debian sid's PHP 8.4 and PHPUnit 13.4 in the sid-8.4 root, against
#             Laravel 13, symfony/clock and the PHPUnit bridge 7.4 and Carbon 3, then the feature
#             test of a small Laravel 13 application (tests/libraries/laravel-app);
#   sid-8.5   the suite on sid's PHPUnit 13.4 run by experimental's PHP 8.5 in the sid-8.5 root
#             (Carbon 3; the Laravel and Symfony bridges skip there); skipped, saying so, in a
#             sid-8.5 root made before it carried PHPUnit.
#
#   scripts/phpunit-helper-tests.sh [debian12] [trixie] [sid-8.4] [sid-8.5] [-- phpunit arguments...]
#                                                                         (default: all four)
#
# A root is WARPKIT_TRIXIE_ROOT / WARPKIT_SID84_ROOT / WARPKIT_SID85_ROOT, else roots/NAME in the cache (scripts/root.sh
# NAME makes it); it is entered with chroot in a mount namespace of this script's own, with this
# clone's phpunit/ bound into it, so nothing stays mounted. Needs root for those legs, and the
# Debian packages phpunit and composer for the other (scripts/packages.sh). The last line is
# "phpunit helper: N passed, N failed"; exits non-zero on any failure.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
legs=()
while [ $# -gt 0 ]; do
  case $1 in
    debian12 | trixie | sid-8.4 | sid-8.5) legs+=("$1"); shift ;;
    --) shift; break ;;
    *) echo "usage: $0 [debian12] [trixie] [sid-8.4] [sid-8.5] [-- phpunit arguments...]" >&2; exit 2 ;;
  esac
done
[ ${#legs[@]} -gt 0 ] || legs=(debian12 trixie sid-8.4 sid-8.5)
phpunit_args=("$@")

# -n: no php.ini, so Debian's conf.d (Xdebug, pcov in Debian 13's) stays out; what PHPUnit, Laravel
# and the tests need is loaded by hand.
php_flags() {  # php_flags <warpkit.so>
  printf '%s\n' -n -d extension=calendar -d "extension=$1"
  local ext
  for ext in ctype dom xml xmlwriter mbstring tokenizer; do printf '%s\n' -d "extension=$ext"; done
}

debian12() {
  "$root/scripts/host.sh" 8.2 > /dev/null
  local so tool
  so=$("$root/scripts/build.sh" 8.2 | tail -n 1)
  [ -f "$so" ] || { echo "no module built for 8.2" >&2; return 1; }
  for tool in /usr/bin/phpunit /usr/bin/composer; do
    [ -x "$tool" ] || { echo "missing $tool: install Debian's phpunit and composer (scripts/packages.sh)" >&2; return 1; }
  done
  local php
  mapfile -t php < <(echo /usr/bin/php8.2; php_flags "$so")

  echo "== the helper's tests and bridges: PHPUnit 9.6 on Debian 12's PHP 8.2"
  (cd "$root/phpunit" && "${php[@]}" /usr/bin/phpunit --configuration phpunit-9.xml "${phpunit_args[@]+"${phpunit_args[@]}"}")

  echo "== a project that requires the helper by path"
  local project
  project=$(mktemp -d "${TMPDIR:-/tmp}/warpkit-phpunit-project.XXXXXX")
  # shellcheck disable=SC2064  # the folder is known now; each leg runs in a process of its own
  trap "rm -rf '$project'" EXIT
  mkdir -p "$project/tests"
  cat > "$project/composer.json" <<EOF
{
    "name": "example/clock-user",
    "require": {"warpkit/phpunit": "*@dev"},
    "repositories": [
        {"type": "path", "url": "$root/phpunit", "options": {"symlink": false}},
        {"packagist.org": false}
    ]
}
EOF
  cat > "$project/tests/ProjectTest.php" <<'EOF'
<?php

declare(strict_types=1);

use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\Freeze;
use Warpkit\PHPUnit\MocksClock;

final class ProjectTest extends TestCase
{
    use MocksClock;

    #[Freeze('2012-03-04 05:06:07')]
    public function testFrozenByTheAttribute(): void
    {
        self::assertSame('2012-03-04 05:06:07', date('Y-m-d H:i:s'));
        self::assertSame('2012-03-04', $this->clock()->now()->format('Y-m-d'));
    }

    public function testOnTheRealClockOtherwise(): void
    {
        self::assertEqualsWithDelta((new WarpkitOrigDateTime())->getTimestamp(), time(), 1);
    }
}
EOF
  # Composer checks the platform: ext-warpkit is one of the helper's requirements.
  (cd "$project" && COMPOSER_HOME="$project/.composer" "${php[@]}" -d extension=phar /usr/bin/composer \
      install --no-interaction --no-progress --no-plugins)
  (cd "$project" && "${php[@]}" /usr/bin/phpunit --bootstrap vendor/autoload.php tests)
}

# In a root: builds the module with the root's phpize where its sources changed, then runs the
# suite. Runs as this script itself inside the chroot (WARPKIT_IN_ROOT=NAME), from /var/tmp/$work.
root_inside() {
  local name=$1 work=/var/tmp/$2 so v
  shift 2
  v=$(php_of "$name")
  so=$work/ext/modules/warpkit.so
  if [ ! -f "$so" ] || [ -e "$work/ext/.changed" ]; then
    echo "== building the module with $name's phpize$v"
    (cd "$work/ext" && { "phpize$v" && ./configure --enable-warpkit --with-php-config="php-config$v" &&
        make -j"$(nproc)"; } > build.log 2>&1) || { tail -n 30 "$work/ext/build.log" >&2; return 1; }
    rm -f "$work/ext/.changed"
  fi
  local php version nocache=--do-not-cache-result
  mapfile -t php < <(echo "/usr/bin/php$v"; php_flags "$so")
  version=$(phpunit --version | awk '{print $2; exit}')
  # PHPUnit 13 renamed the option (the old name is deprecated there).
  [ "${version%%.*}" -lt 13 ] || nocache=--do-not-record-test-run-history
  echo "== the helper's tests and bridges: PHPUnit $version on $name's PHP $v"
  # Every bridge's framework is in the trixie and sid-8.4 roots: a skipped test is a failure there.
  # The sid-8.5 root has Carbon but not Laravel's testing traits nor symfony/clock.
  local strict=(--fail-on-skipped)
  [ "$name" != sid-8.5 ] || strict=()
  (cd "$work/phpunit" && "${php[@]}" /usr/bin/phpunit --configuration phpunit.xml.dist "$nocache" "${strict[@]+"${strict[@]}"}" "$@")
  # Laravel 11 and later (Application::configure()): the small application's feature test.
  if [ -d "$work/tests/libraries/laravel-app" ] && [ $# -eq 0 ]; then
    echo "== a Laravel $("php$v" -r 'require "Illuminate/autoload.php"; echo Illuminate\Foundation\Application::VERSION;') application's feature test, with the helper's bridge"
    cd "$work/tests/libraries/laravel-app" && "${php[@]}" -d extension=pdo -d extension=pdo_sqlite /usr/bin/phpunit --configuration phpunit.xml "$nocache"
  fi
}

# root_leg NAME: the suite in the root NAME (trixie, sid-8.4).
root_leg() {
  local name=$1 troot
  case $name in
    trixie) troot=${WARPKIT_TRIXIE_ROOT:-} ;;
    sid-8.4) troot=${WARPKIT_SID84_ROOT:-} ;;
    sid-8.5) troot=${WARPKIT_SID85_ROOT:-} ;;
  esac
  # The cached root, made on the first run (scripts/root.sh finds it at once afterwards).
  if [ -z "$troot" ]; then
    troot=$("$root/scripts/root.sh" "$name" | tail -n 1) || { echo "could not make the root $name (scripts/root.sh $name)" >&2; return 1; }
  fi
  local v
  v=$(php_of "$name")
  if [ ! -x "$troot/usr/bin/php$v" ]; then
    echo "no root with php$v at $troot: make it with scripts/root.sh $name" >&2
    return 1
  fi
  # A sid-8.5 root made before it carried PHPUnit (and 8.5's dom) cannot run the suite.
  if [ ! -x "$troot/usr/bin/phpunit" ] || [ ! -f "$troot$("$root/scripts/in-root.sh" "$troot" "php-config$v" --extension-dir)/dom.so" ]; then
    if [ "$name" = sid-8.5 ]; then
      echo "skip: the sid-8.5 root at $troot has no PHPUnit or no dom for 8.5 (made before scripts/root.sh put them in); remove it and roots/sid-8.5.complete, and scripts/root.sh sid-8.5 makes it afresh"
      return 77
    fi
    echo "no phpunit in the root at $troot: make it with scripts/root.sh $name" >&2
    return 1
  fi
  [ "$(id -u)" -eq 0 ] || { echo "the $name leg needs root (mount, chroot)" >&2; return 1; }
  troot=$(cd "$troot" && pwd)
  # One folder per clone in the root, as build.sh keeps one build per clone.
  local work ext f
  work=warpkit-phpunit-$(printf '%s' "$root" | md5sum | cut -c1-8)
  ext=$troot/var/tmp/$work/ext
  mkdir -p "$ext" "$troot/var/tmp/$work/phpunit" "$troot/var/tmp/$work/scripts"
  # Copy only what changed (by content), and mark the build to be redone.
  while IFS= read -r -d '' f; do
    if ! cmp -s "$root/$f" "$ext/$f"; then
      mkdir -p "$ext/$(dirname "$f")"
      cp "$root/$f" "$ext/$f"
      touch "$ext/.changed"
    fi
  done < <(cd "$root" && find config.m4 php_warpkit.h warpkit.stub.php warpkit_arginfo.h warpkit_legacy_arginfo.h warpkit_originals.stub.php src -type f -print0)
  cp "$0" "$troot/var/tmp/$work/scripts/phpunit-helper-tests.sh"
  # The Laravel application (Laravel 11 and later), where the helper's tests/ can reach it.
  rm -rf "$troot/var/tmp/$work/tests"
  if [ "$name" = sid-8.4 ]; then
    mkdir -p "$troot/var/tmp/$work/tests/libraries"
    cp -r "$root/tests/libraries/laravel-app" "$troot/var/tmp/$work/tests/libraries/"
  fi
  unshare --mount --propagation private /bin/bash -c '
    set -euo pipefail
    troot=$1 name=$2 work=$3 source=$4
    shift 4
    mount -t proc proc "$troot/proc"
    mount --rbind /dev "$troot/dev"
    mount --make-rslave "$troot/dev"
    mount --bind "$source" "$troot/var/tmp/$work/phpunit"
    exec chroot "$troot" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root TERM="${TERM:-dumb}" WARPKIT_IN_ROOT="$name" \
      /bin/bash "/var/tmp/$work/scripts/phpunit-helper-tests.sh" -- "$work" "$@"
  ' mount-and-chroot "$troot" "$name" "$work" "$root/phpunit" "${phpunit_args[@]+"${phpunit_args[@]}"}"
}
trixie() { root_leg trixie; }
sid-8.4() { root_leg sid-8.4; }
sid-8.5() { root_leg sid-8.5; }
# php_of NAME: the PHP version of a root
php_of() { if [ "$1" = sid-8.5 ]; then echo 8.5; else echo 8.4; fi; }

if [ -n "${WARPKIT_IN_ROOT:-}" ]; then
  root_inside "$WARPKIT_IN_ROOT" "${phpunit_args[@]}"
  exit
fi
# Each leg in a process of its own, where set -e holds (it does not within an if).
if [ -n "${WARPKIT_PHPUNIT_LEG:-}" ]; then
  "${legs[0]}"
  exit
fi

# (Here, not above: the script runs alone inside the root.)
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
for leg in "${legs[@]}"; do
  status=0
  WARPKIT_PHPUNIT_LEG=1 "$0" "$leg" -- "${phpunit_args[@]+"${phpunit_args[@]}"}" || status=$?
  if [ "$status" -eq 77 ]; then
    record "phpunit helper ($leg)" 0 0 1
  else
    outcome "phpunit helper ($leg)" "$status"
  fi
done
summary "phpunit helper"
