#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# The cost of every clock reader the module answers, on one host, in one run:
#
#   bench/readers.sh [HOST]        HOST as scripts/host.sh names it (default 7.4-zts)
#
# Prints one table: ns per call of each reader and its ratio to the host alone, in eight columns:
#   host         the host alone, the module not loaded
#   real         the module loaded, on the real clock
#   frozen       the module loaded, warpkit_freeze(2012-03-04 05:06:07 UTC)
#   travel x10   the module loaded, warpkit_travel() to that instant, then warpkit_scale(10)
#   travel x2.5  the same at warpkit_speed(2.5), a fractional speed
#   libfaketime  the host alone under Debian's libfaketime frozen at that instant (the reference)
#   shared, real   the module following a shared clock file (warpkit.shared_clock) whose state is
#                real, its ratio taken to "module, real"
#   shared, frozen the module following a shared clock file frozen at that instant, the process
#                itself mocking nothing
# and the cost of an empty request with and without the module, in µs per request, timed by a
# small embed SAPI program (bench/empty_request.c) that starts the engine once and runs batches of
# empty requests (startup, an empty script, shutdown). Targets, checked and flagged with "*":
# module on the real clock <= 1.03x the host alone; the shared clock on and real <= 1.02x the module
# on the real clock; every reader mocked (frozen, travel, followed frozen) <= 1.10x,
# an absolute text (new DateTime('@0'), new DateTime('2012-03-04 05:06:07')) <= 1.05x; an empty
# request at most 0.5 µs slower with the module. Speed is checked here, never by a test.
#
# Method, for a loaded machine of few cores. Each reader is written out in a loop of its own
# (no closure call in between) and timed in batches of about BENCH_BATCH_MS ms (default 3); the
# empty loop is timed the same way and its cost per iteration taken off. A round starts one fresh
# process per column, pinned to the CPU that was idlest over 0.3 s among those this script may use
# (BENCH_CPU=N pins to N throughout, BENCH_CPU=none pins nothing), and a coordinator
# (bench/readers.php run) has them time one batch each in turn: a reader's batches of all eight
# columns run back to back, in an order that turns each time, one process running at a time, so a
# slow spell of the machine falls on every column alike. BENCH_PASSES passes (default 12) go over
# every reader; a cell's ns is the best of BENCH_ROUNDS rounds (default 5), each round's figure its
# best pass. Its ratio is the median over the passes of the ratio of the two batches timed side by
# side, counting the passes in which both ran at most 8% over their best (the quiet ones); with
# fewer than 5 quiet passes the ratio of the best times stands instead, marked "?". The empty
# request is timed the same way after each round's readers: BENCH_REQUEST_BATCHES (default 40)
# batches of BENCH_REQUESTS (default 200) requests, the two programs alternating; the difference is
# the median of the side-by-side differences. All PHP columns run with -n,
# date.timezone=Europe/Berlin and error_reporting=E_ALL & ~E_DEPRECATED (strftime() is deprecated
# from 8.1 on), without opcache, and time with the host's hrtime().
#
# BENCH_SET=chart times only the readers of bench/chart.sh; BENCH_OUT=DIR keeps the run's figures
# in DIR; BENCH_REQUEST_BATCHES=0 leaves the empty request out.
#
# BENCH_MODULE=/path/to/warpkit.so times that module (built for the same host) instead of building
# the tree's with scripts/build.sh. BENCH_KEEP=1 keeps the run's files (each round's figures).
#
# Installs Debian's faketime when it is missing, and for the host 8.2 (Debian's own PHP, which has
# no embed library of its own) Debian's libphp8.2-embed, both with apt (sudo when not root).
set -euo pipefail

started=$(date +%s.%N)
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${WARPKIT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/warpkit}
name=${1:-7.4-zts}
rounds=${BENCH_ROUNDS:-5}
passes=${BENCH_PASSES:-12}
batch_ms=${BENCH_BATCH_MS:-3}
requests=${BENCH_REQUESTS:-200}     # requests per batch of the empty-request program
request_batches=${BENCH_REQUEST_BATCHES:-40}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
apt_install() {
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get install -y -qq "$@" >/dev/null 2>&1 || {
    $sudo apt-get update -qq >&2
    $sudo apt-get install -y -qq "$@" >&2
  }
}

faketime_lib() {
  local f
  for f in /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
           /usr/lib/"$(uname -m)"-linux-gnu/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
    [ -f "$f" ] && { echo "$f"; return; }
  done
  dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1
}
faketime=$(faketime_lib)
if [ -z "$faketime" ]; then
  echo "installing faketime" >&2
  apt_install faketime
  faketime=$(faketime_lib)
fi
[ -f "$faketime" ] || { echo "readers.sh: libfaketime.so.1 not found after installing faketime" >&2; exit 1; }

prefix=$("$root/scripts/host.sh" "$name" | tail -n 1)
php=$prefix/bin/php
if [ -n "${BENCH_MODULE:-}" ]; then
  built=$BENCH_MODULE   # a module built elsewhere, for the same host
else
  built=$("$root/scripts/build.sh" "$name" | tail -n 1)
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/warpkit-readers.XXXXXX")
if [ -n "${BENCH_KEEP:-}" ]; then
  echo "keeping the run's files in $work" >&2   # results/ holds each round's figures
else
  trap 'rm -rf "$work"' EXIT
fi
# A copy of the module, so a rebuild while this runs changes nothing under it.
so=$work/warpkit.so
cp "$built" "$so"

# The CPU to pin to: BENCH_CPU, or else the idlest of this script's own CPUs, chosen afresh by the
# coordinator before each round.
pin=()
cpus=none
allowed=$(taskset -pc $$ 2>/dev/null | sed 's/.*: *//' || true)
expand_cpus() {  # "0-2,5" -> "0,1,2,5"
  local range i list=()
  for range in ${1//,/ }; do
    if [[ $range == *-* ]]; then
      for ((i = ${range%-*}; i <= ${range#*-}; i++)); do list+=("$i"); done
    else
      list+=("$range")
    fi
  done
  local IFS=,; echo "${list[*]}"
}
case ${BENCH_CPU:-auto} in
  none) ;;
  auto) if command -v taskset >/dev/null && [ -n "$allowed" ]; then
          cpus=auto:$(expand_cpus "$allowed"); pin=(taskset -c @CPU@)
        fi ;;
  *) cpus=$BENCH_CPU; pin=(taskset -c @CPU@) ;;
esac

php_args=(-n -d date.timezone=Europe/Berlin -d error_reporting=24575 -d display_errors=stderr)
# Debian's PHP builds ext/calendar (unixtojd) as a shared module: load it in every column.
calendar_ini=""
if ! "$php" -n -r 'exit(extension_loaded("calendar") ? 0 : 1);'; then
  php_args+=(-d extension=calendar)
  calendar_ini="extension=calendar"
fi
# The module's own sleeping and monotonic clock stay real (the workers time with hrtime()).
module_args=(-d "extension=$so" -d warpkit.mock_sleep=0)
if ! "$php" "${php_args[@]}" "${module_args[@]}" -r 'exit(extension_loaded("warpkit") ? 0 : 1);'; then
  echo "readers.sh: the module $built does not load into $php" >&2
  exit 1
fi
export TZ=UTC   # libfaketime reads its instant in TZ; PHP itself follows date.timezone

# The empty-request program: the host's embed library and headers.
request_note=""
embed=""
includes=$("$prefix/bin/php-config" --includes)
incdir=$("$prefix/bin/php-config" --include-dir)
lib=""
if [ "$name" = 8.2 ]; then
  if [ ! -f /usr/lib/libphp8.2.so ]; then
    echo "installing libphp8.2-embed (the embed SAPI of Debian's PHP 8.2)" >&2
    apt_install libphp8.2-embed || true
  fi
  [ -f /usr/lib/libphp8.2.so ] && lib=/usr/lib/libphp8.2.so
else
  lib=$(find "$prefix/lib" -maxdepth 1 -name 'libphp*.so' 2>/dev/null | head -n 1)
fi
if [ -z "$lib" ]; then
  request_note="the host has no embed library"
elif [ ! -f "$incdir/sapi/embed/php_embed.h" ]; then
  request_note="the host has no embed SAPI header"
else
  bindir=$cache/bench-$name
  mkdir -p "$bindir"
  embed=$bindir/empty_request
  libname=$(basename "$lib" .so); libname=${libname#lib}
  if [ ! -x "$embed" ] || [ "$root/bench/empty_request.c" -nt "$embed" ] || [ "$lib" -nt "$embed" ]; then
    # shellcheck disable=SC2086
    cc -O2 -Wall -o "$embed" "$root/bench/empty_request.c" $includes \
      -L"$(dirname "$lib")" -l"$libname" -Wl,-rpath,"$(dirname "$lib")" \
      || { request_note="the empty-request program did not build"; embed=""; }
  fi
fi
args_file() {  # args_file FILE ARG...: the command, one argument per line
  local file=$1; shift
  printf '%s\n' "$@" > "$file"
}
if [ -n "$embed" ]; then
  : > "$work/empty.php"
  printf 'date.timezone=Europe/Berlin\n%s\n' "$calendar_ini" > "$work/host.ini"
  printf 'date.timezone=Europe/Berlin\n%s\nextension=%s\n' "$calendar_ini" "$so" > "$work/module.ini"
  printf '<?php echo extension_loaded("warpkit") ? "loaded" : "absent";' > "$work/check.php"
  # Each program must run PHP, and the module must be there only when asked for.
  if [ "$("$embed" "$work/host.ini" "$work/check.php" 1 < /dev/null | head -c 6)" != absent ] ||
     [ "$("$embed" "$work/module.ini" "$work/check.php" 1 < /dev/null | head -c 6)" != loaded ]; then
    request_note="the empty-request program does not run the module as asked"
    embed=""
  fi
fi
if [ "$request_batches" -eq 0 ]; then
  request_note="not asked for (BENCH_REQUEST_BATCHES=0)"
  embed=""
fi
if [ -n "$embed" ]; then
  for kind in host module; do
    args_file "$work/request.cmd.$kind" "${pin[@]}" "$embed" "$work/$kind.ini" "$work/empty.php" "$requests"
  done
  # The same empty request carrying a request clock token: a key in a folder the module trusts
  # (not under /tmp), the token minted by bin/warpkit-clock (PHP 8).
  key_dir=$( (mkdir -p /run/warpkit-bench 2>/dev/null && echo /run/warpkit-bench) || echo "$HOME/.cache/warpkit-bench")
  mkdir -p "$key_dir" && chmod 755 "$key_dir"
  [ -s "$key_dir/request-clock.key" ] || { head -c 32 /dev/urandom > "$key_dir/request-clock.key"; }
  chmod 600 "$key_dir/request-clock.key"
  minter=$(command -v php8.2 || echo "$php")
  if token=$(PHP="$minter -n" "$root/bin/warpkit-clock" token freeze @1330837567 --host 127.0.0.1 --for 1h --key "$key_dir/request-clock.key" 2>/dev/null); then
    printf 'warpkit.request_clock_key=%s\n' "$key_dir/request-clock.key" | cat "$work/module.ini" - > "$work/token.ini"
    args_file "$work/request.cmd.token" env "WARPKIT_BENCH_TOKEN=$token" "${pin[@]}" "$embed" "$work/token.ini" "$work/empty.php" "$requests"
  fi
else
  mkdir -p "$work/results"
  echo "$request_note" > "$work/results/request.unavailable"
fi

# The shared clock's two states, each in a file of its own, written by bin/warpkit-clock: real, and
# frozen at the instant of the frozen column. Their followers never move a clock themselves.
# The files are refused in a folder others may write (/tmp among them): they go in the cache.
mkdir -p "$cache"
shared=$(mktemp -d "$cache/bench-shared.XXXXXX")
chmod 755 "$shared"
if [ -n "${BENCH_KEEP:-}" ]; then
  trap 'rm -rf "$shared"' EXIT
else
  trap 'rm -rf "$work" "$shared"' EXIT
fi
shared_clock() {  # shared_clock FILE ARGS...
  local file=$1; shift
  PHP="$php ${php_args[*]} -d extension=$so" "$root/bin/warpkit-clock" --file "$file" "$@" > /dev/null
}
shared_clock "$shared/real" return
shared_clock "$shared/frozen" freeze @1330837567

for column in host real frozen travel fractional faketime shared_real shared_frozen; do
  cmd=(env)
  [ "$column" = faketime ] && cmd+=(LD_PRELOAD="$faketime" FAKETIME='2012-03-04 05:06:07' DONT_FAKE_MONOTONIC=1)
  cmd+=("${pin[@]}" "$php" "${php_args[@]}")
  case $column in
    real|frozen|travel|fractional) cmd+=("${module_args[@]}") ;;
    shared_real) cmd+=("${module_args[@]}" -d "warpkit.shared_clock=$shared/real") ;;
    shared_frozen) cmd+=("${module_args[@]}" -d "warpkit.shared_clock=$shared/frozen") ;;
  esac
  args_file "$work/cmd.$column" "${cmd[@]}" "$root/bench/readers.php" worker "$column" "$batch_ms"
done

if [ -n "${BENCH_MODULE:-}" ]; then
  module_note="module: $BENCH_MODULE"
else
  module_note="module: built from the work tree at $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')"
  [ -n "$(git -C "$root" status --porcelain -- src config.m4 php_warpkit.h 2>/dev/null)" ] &&
    module_note="$module_note, with uncommitted changes"
fi
echo "host $name ($prefix), load average $(cut -d' ' -f1-3 /proc/loadavg)" >&2
echo "$module_note; $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
"$php" -n -d error_reporting=-1 "$root/bench/readers.php" run "$work" \
  "$rounds" "$passes" "$request_batches" "$cpus" "$name"
if [ -n "${BENCH_OUT:-}" ]; then
  mkdir -p "$BENCH_OUT"
  cp -r "$work/results/." "$BENCH_OUT/"
fi
ended=$(date +%s.%N)
case $cpus in
  none) pinned="not pinned" ;;
  auto:*) pinned="pinned to the idlest CPU each round" ;;
  *) pinned="pinned to CPU $cpus" ;;
esac
printf '\nrun took %.0f s (host %s; %d rounds x %d passes x %s ms batches; %s)\n' \
  "$(awk -v a="$started" -v b="$ended" 'BEGIN { print b - a }')" "$name" \
  "$rounds" "$passes" "$batch_ms" "$pinned"
