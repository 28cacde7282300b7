#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Builds the multi-threaded test host (tests/threads/thread_host.cc) and the extension against a
# thread-safe engine, then runs requests from several threads at once on that one engine.
#
#   scripts/thread-host.sh [--host 7.4-zts|8.4-zts] [--sanitize] [--debug] [-- thread_host options]
#
#   --host      the thread-safe engine (default 7.4-zts), as scripts/host.sh names it
#   --sanitize  host and extension built with AddressSanitizer and UndefinedBehaviorSanitizer (the
#               engine library itself stays uninstrumented)
#   --debug     against the debug build of that engine, which reports request memory leaks on
#               stderr
#   thread_host options: --threads N (8), --requests N per thread (300), --timeout SECONDS (300)
#
# Exits non-zero on any failure.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
usage="usage: $0 [--host 7.4-zts|8.4-zts] [--sanitize] [--debug] [-- thread_host options]"
series=7.4-zts
sanitize=no
debug=no
host_args=()
while [ $# -gt 0 ]; do
  case $1 in
    --host)
      [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
      series=$2; shift 2 ;;
    --host=*) series=${1#--host=}; shift ;;
    --sanitize) sanitize=yes; shift ;;
    --debug) debug=yes; shift ;;
    --) shift; host_args=("$@"); break ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

case $series in
  7.4-zts) library=php7 ;;
  8.4-zts) library=php ;;
  *) echo "thread-host: no thread-safe host $series; one of 7.4-zts, 8.4-zts" >&2; exit 2 ;;
esac
name=$series
[ "$debug" = yes ] && name=$series-debug

host=$("$root/scripts/host.sh" "$name" | tail -n 1)
[ -f "$host/lib/lib$library.so" ] || { echo "thread-host: $host has no lib$library.so" >&2; exit 1; }

build_args=("$name")
cxxflags=(-std=c++17 -O1 -g -Wall -Wextra -Werror -pthread)
out=$cache/thread-host-$name
if [ "$sanitize" = yes ]; then
  build_args+=(--sanitize)
  # shellcheck disable=SC2054  # the commas belong to the flag
  cxxflags+=(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
             -DTHREAD_HOST_DROP_DEEPBIND)
  out=$out-sanitize
fi
mkdir -p "$out"

built=$("$root/scripts/build.sh" "${build_args[@]}" | tail -n 1)
[ -f "$built" ] || { echo "thread-host: no extension built" >&2; exit 1; }
# A private copy: a rebuild of the shared one while the host has it mapped would crash the run.
extension=$out/warpkit.so
cp "$built" "$extension.tmp"
mv -f "$extension.tmp" "$extension"

# shellcheck disable=SC2207
includes=($("$host/bin/php-config" --includes))
g++ "${cxxflags[@]}" "${includes[@]}" -I"$host/include/php/sapi/embed" \
  -o "$out/thread_host.tmp" "$root/tests/threads/thread_host.cc" \
  -L"$host/lib" -l"$library" -Wl,-rpath,"$host/lib" -ldl
mv -f "$out/thread_host.tmp" "$out/thread_host"

env_vars=()
if [ "$sanitize" = yes ]; then
  # intercept_tls_get_addr=0: LeakSanitizer otherwise trips over the extension's thread-local
  # data. USE_ZEND_ALLOC=0 sends request memory through malloc, so the sanitizer sees it too;
  # fast_unwind_on_malloc=0 because the engine is built without frame pointers.
  # ZEND_DONT_UNLOAD_MODULES keeps the extension mapped, so reports name its functions.
  env_vars+=(
    ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0:fast_unwind_on_malloc=0:exitcode=99"
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=98"
    USE_ZEND_ALLOC=0
    ZEND_DONT_UNLOAD_MODULES=1
  )
fi

echo "thread-host: running $out/thread_host ($name) against $extension" >&2
errors=$out/stderr.log
status=0
env "${env_vars[@]}" "$out/thread_host" --extension "$extension" "${host_args[@]}" 2> >(tee "$errors" >&2) \
  || status=$?
wait  # for tee
# The debug engine reports leaked request memory on stderr and carries on.
if grep -q 'memory leaks detected' "$errors"; then
  echo "thread-host: the engine reported leaked request memory" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
