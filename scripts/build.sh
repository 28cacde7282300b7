#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Builds the extension against a host engine, out of the source tree.
#
#   scripts/build.sh [HOST] [--sanitize]     HOST as scripts/host.sh names it (default 7.4-zts)
#
# Prints the path of the built warpkit.so on its last line.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
name=7.4-zts
sanitize=no
for arg in "$@"; do
  case $arg in
    --sanitize) sanitize=yes ;;
    -*) echo "usage: $0 [HOST] [--sanitize]" >&2; exit 2 ;;
    *) name=$arg ;;
  esac
done
host=$("$root/scripts/host.sh" "$name" | tail -n 1)

# One build folder per clone and host: clones side by side on one machine do not share objects.
clone=$(printf '%s' "$root" | md5sum | cut -c1-8)
build=$cache/ext-$name-$clone
[ "$sanitize" = yes ] && build=$build-sanitize
mkdir -p "$build"
# Copy only what changed (by content: a file brought back with an older time still counts), so
# make rebuilds only what it must; drop sources that are gone.
(cd "$root" && find config.m4 ./*.h src -type f -print0) |
  while IFS= read -r -d '' f; do
    if ! cmp -s "$root/$f" "$build/$f"; then
      mkdir -p "$build/$(dirname "$f")"
      cp "$root/$f" "$build/$f"
    fi
  done
if [ -d "$build/src" ]; then
  (cd "$build" && find src -type f \( -name '*.cc' -o -name '*.h' \) -print0) |
    while IFS= read -r -d '' f; do [ -e "$root/$f" ] || rm -f "$build/$f"; done
fi

cd "$build"
if [ ! -f Makefile ] || [ config.m4 -nt Makefile ]; then
  "$host/bin/phpize" > phpize.log 2>&1 || { cat phpize.log >&2; exit 1; }
  flags=(--with-php-config="$host/bin/php-config" --enable-warpkit)
  [ "$sanitize" = yes ] && flags+=(--enable-warpkit-sanitize)
  ./configure "${flags[@]}" > configure.log 2>&1 || { tail -n 30 configure.log >&2; exit 1; }
fi
# phpize's makefiles do not track headers: a changed header rebuilds everything.
if [ ! -f .headers-built ] || [ -n "$(find . -name '*.h' -newer .headers-built -print -quit)" ]; then
  find . \( -name '*.lo' -o -name '*.o' \) -delete
fi
make -j"$(nproc)" > make.log 2>&1 || { grep -E 'error|Error' make.log | head -n 40 >&2; exit 1; }
touch .headers-built
if grep -E 'warning:' make.log >&2; then
  echo "warpkit: the build is not warning-free" >&2
  exit 1
fi
echo "$build/modules/warpkit.so"
