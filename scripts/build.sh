#!/usr/bin/env bash
# Builds the extension against a host engine, out of the source tree.
#
#   scripts/build.sh [release|debug|nocal] [--sanitize]
#
# Prints the path of the built warpkit.so on its last line.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-$root/.cache}
variant=${1:-release}
sanitize=no
[ "${2:-}" = "--sanitize" ] && sanitize=yes

case $variant in
  release) host=$("$root/scripts/host.sh" | tail -n 1) ;;
  debug)   host=$("$root/scripts/host.sh" --debug | tail -n 1) ;;
  nocal)   host=$("$root/scripts/host.sh" --no-calendar | tail -n 1) ;;
  *) echo "usage: $0 [release|debug|nocal] [--sanitize]" >&2; exit 2 ;;
esac

build=$cache/ext-$variant
[ "$sanitize" = yes ] && build=$build-sanitize
mkdir -p "$build"
# Copy only what changed, so make rebuilds only what it must.
(cd "$root" && find config.m4 php_warpkit.h src -type f -print0 | xargs -0 cp -pu --parents -t "$build")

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
