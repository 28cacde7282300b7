#!/usr/bin/env bash
# Builds the origtime test fixture extension against a host engine.
#   scripts/build-fixture.sh [HOST]   -> prints the path of origtime.so (HOST as scripts/host.sh names it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
name=${1:-7.4-zts}
host=$("$root/scripts/host.sh" "$name" | tail -n 1)
build=$cache/fixture-origtime-$name
if [ ! -f "$build/modules/origtime.so" ] || [ "$root/tests/fixtures/origtime/origtime.c" -nt "$build/modules/origtime.so" ]; then
  rm -rf "$build"
  cp -r "$root/tests/fixtures/origtime" "$build"
  cd "$build"
  { "$host/bin/phpize" && ./configure --with-php-config="$host/bin/php-config" --enable-origtime && make; } > build.log 2>&1 \
    || { tail -n 30 build.log >&2; exit 1; }
fi
echo "$build/modules/origtime.so"
