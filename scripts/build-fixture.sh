#!/usr/bin/env bash
# Builds the origtime test fixture extension against a host engine.
#   scripts/build-fixture.sh [release|debug|nocal]   -> prints the path of origtime.so
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-$root/.cache}
variant=${1:-release}
case $variant in
  release) host=$("$root/scripts/host.sh" | tail -n 1) ;;
  debug)   host=$("$root/scripts/host.sh" --debug | tail -n 1) ;;
  nocal)   host=$("$root/scripts/host.sh" --no-calendar | tail -n 1) ;;
  *) echo "usage: $0 [release|debug|nocal]" >&2; exit 2 ;;
esac
build=$cache/fixture-origtime-$variant
if [ ! -f "$build/modules/origtime.so" ] || [ "$root/tests/fixtures/origtime/origtime.c" -nt "$build/modules/origtime.so" ]; then
  rm -rf "$build"
  cp -r "$root/tests/fixtures/origtime" "$build"
  cd "$build"
  { "$host/bin/phpize" && ./configure --with-php-config="$host/bin/php-config" --enable-origtime && make; } > build.log 2>&1 \
    || { tail -n 30 build.log >&2; exit 1; }
fi
echo "$build/modules/origtime.so"
