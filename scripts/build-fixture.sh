#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Builds a test fixture extension (tests/fixtures/NAME) against a host engine.
#   scripts/build-fixture.sh [HOST] [NAME]   -> prints the path of NAME.so (HOST as scripts/host.sh
#                                               names it, default 7.4-zts; NAME default origtime)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
name=${1:-7.4-zts}
fixture=${2:-origtime}
host=$("$root/scripts/host.sh" "$name" | tail -n 1)
build=$cache/fixture-$fixture-$name
if [ ! -f "$build/modules/$fixture.so" ] || [ "$root/tests/fixtures/$fixture/$fixture.c" -nt "$build/modules/$fixture.so" ]; then
  rm -rf "$build"
  cp -r "$root/tests/fixtures/$fixture" "$build"
  cd "$build"
  { "$host/bin/phpize" && ./configure --with-php-config="$host/bin/php-config" "--enable-$fixture" && make; } > build.log 2>&1 \
    || { tail -n 30 build.log >&2; exit 1; }
fi
echo "$build/modules/$fixture.so"
