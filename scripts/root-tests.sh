#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Builds the extension inside a Debian root (scripts/root.sh) with that root's own phpize and runs
# the phpt suite there with the root's PHP, the way scripts/test.sh's run_phpt does on the hosts.
#
#   scripts/root-tests.sh NAME [--opcache|--jit] [--label LABEL] [--before SETTING]...
#                              [--after SETTING]... [--env NAME=VALUE]...
#   scripts/root-tests.sh NAME --build-only   copies and builds only; prints the copy's folder
#                              inside the root (the module is its modules/warpkit.so)
#     NAME       sid-8.5, sid-8.4 or trixie
#     --opcache  opcache on; --jit  its tracing JIT with every threshold at 1 (as test.sh's legs)
#     --before / --after   an ini setting given before / after the module's extension= line
#                (another extension beside the module, in either load order)
#     --env      a variable for the run (XDEBUG_MODE: run-tests.php turns xdebug.mode off unless
#                the mode comes from the environment)
#
# The clone's files (tracked and new, not ignored) are copied into the root, only those that
# changed, so a second run rebuilds only what it must. The last line is test.sh's record line,
# "phpt (LABEL): N passed, N failed, N skipped"; the status is non-zero on any failure.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
usage="usage: $0 NAME [--opcache|--jit] [--label LABEL] [--before SETTING]... [--after SETTING]... [--env NAME=VALUE]..."
name=${1:?$usage}
shift
leg=plain label="" before=() after=() envs=() build_only=no
while [ $# -gt 0 ]; do
  case $1 in
    --opcache) leg=opcache ;;
    --jit) leg=jit ;;
    --build-only) build_only=yes ;;
    --label) label=${2:?$usage}; shift ;;
    --before) before+=("${2:?$usage}"); shift ;;
    --after) after+=("${2:?$usage}"); shift ;;
    --env) envs+=("${2:?$usage}"); shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done
case $name in
  sid-8.5) php=php8.5 ;;
  sid-8.4 | trixie) php=php8.4 ;;
  *) echo "unknown root $name; one of: $("$root/scripts/root.sh" --list | tr '\n' ' ')" >&2; exit 2 ;;
esac
if [ -z "$label" ]; then
  label=$name
  [ "$leg" = plain ] || label=$name+$leg
fi

dir=$("$root/scripts/root.sh" "$name" | tail -n 1)
in_root() { "$root/scripts/in-root.sh" "$dir" "$@"; }

# The clone's copy inside the root, one per clone; a file gone from the clone goes from the copy.
clone=$(printf '%s' "$root" | md5sum | cut -c1-8)
inner=/var/tmp/warpkit/$clone
copy=$dir$inner
mkdir -p "$copy"
list=$(mktemp)
trap 'rm -f "$list"' EXIT
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard > "$list"
else
  (cd "$root" && find . -path ./.git -prune -o -type f -printf '%P\0') > "$list"
fi
while IFS= read -r -d '' f; do
  [ -f "$root/$f" ] || continue
  if ! cmp -s "$root/$f" "$copy/$f"; then
    mkdir -p "$copy/$(dirname "$f")"
    cp -p "$root/$f" "$copy/$f"
  fi
done < "$list"
if [ -f "$copy/.clone-files" ]; then
  while IFS= read -r -d '' f; do
    [ -e "$root/$f" ] || rm -f "$copy/$f"
  done < "$copy/.clone-files"
fi
cp "$list" "$copy/.clone-files"

# Build with the root's phpize, as scripts/build.sh does on the hosts.
build_log=$cache/root-build-$name.log
if ! in_root env PHP="$php" sh -c '
    set -e
    cd "$1"
    if [ ! -f Makefile ] || [ config.m4 -nt Makefile ]; then
      phpize"${PHP#php}" > phpize.log 2>&1 || { cat phpize.log; exit 1; }
      ./configure --with-php-config=php-config"${PHP#php}" --enable-warpkit > configure.log 2>&1 ||
        { tail -n 30 configure.log; exit 1; }
    fi
    # phpize makefiles do not track headers: a changed header rebuilds everything.
    if [ ! -f .headers-built ] || [ -n "$(find . -name "*.h" -newer .headers-built -print -quit)" ]; then
      find . \( -name "*.lo" -o -name "*.o" \) -delete
    fi
    make -j"$(nproc)" > make.log 2>&1 || { grep -E "error|Error" make.log | head -n 40; exit 1; }
    # A build with warnings is compiled afresh next time, so its warnings keep being reported.
    if grep -E "warning:" make.log; then rm -f .headers-built; else touch .headers-built; fi
  ' sh "$inner" > "$build_log" 2>&1; then
  cat "$build_log" >&2
  echo "phpt ($label): 0 passed, 1 failed, 0 skipped (build)"
  exit 1
fi
warnings=no
if grep -q 'warning:' "$build_log"; then
  cat "$build_log" >&2
  echo "warpkit: the build in $name is not warning-free" >&2
  warnings=yes
fi

if [ "$build_only" = yes ]; then
  [ "$warnings" = no ] || exit 1
  echo "$inner"
  exit 0
fi

# The origtime fixture, built the same way.
fixture=/var/tmp/warpkit/$clone-fixture-origtime
if ! in_root env PHP="$php" sh -c '
    set -e
    if [ ! -f "$2/modules/origtime.so" ] || ! cmp -s "$1/origtime.c" "$2/origtime.c"; then
      rm -rf "$2"; cp -r "$1" "$2"; cd "$2"
      { phpize"${PHP#php}" && ./configure --with-php-config=php-config"${PHP#php}" --enable-origtime &&
        make; } > build.log 2>&1 || { tail -n 30 build.log; exit 1; }
    fi
  ' sh "$inner/tests/fixtures/origtime" "$fixture" >&2; then
  echo "phpt ($label): 0 passed, 1 failed, 0 skipped (fixture)"
  exit 1
fi

# -n: no php.ini, so the root's conf.d modules stay out; what a leg needs is loaded by hand:
# the shared calendar and intl as Debian's php.ini would, then the module.
extdir=$(in_root "php-config${php#php}" --extension-dir)
phpapi=$(in_root "php-config${php#php}" --phpapi)
ini=()
# mbstring too: Debian's Carbon 3 (sid's) needs it.
for m in calendar intl mbstring; do
  [ -f "$dir$extdir/$m.so" ] && ini+=("extension=$m")
done
ini+=("${before[@]+"${before[@]}"}" "extension=$inner/modules/warpkit.so" "${after[@]+"${after[@]}"}")
if [ "$leg" != plain ]; then
  # 8.5 has opcache built in; 8.4 loads it.
  # (By path, as test.sh gives it: tests that start engines of their own add the same line.)
  [ -f "$dir$extdir/opcache.so" ] && ini+=("zend_extension=$extdir/opcache.so")
  ini+=(opcache.enable=1 opcache.enable_cli=1)
  [ "$leg" = jit ] && ini+=("${jit_ini[@]}")
fi
# The differential test's oracle runs the host under libfaketime following a file's time; the
# libfaketime of trixie (0.9.10+2024-06-05) and sid (0.9.12) deadlocks doing so, so the machine's own
# (bookworm's 0.9.10, installed by scripts/packages.sh) is copied in and used instead.
probe=$(in_root sh -c 'f=$(mktemp -p /dev/shm); touch -d @1000 "$f"
  lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
  [ -n "$lib" ] && timeout -s KILL 5 env LD_PRELOAD="$lib" FAKETIME="% x0" FAKETIME_FOLLOW_FILE="$f" date +%s
  rm -f "$f"' 2>/dev/null || true)
if [ "$probe" != 1000 ]; then
  own=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
  if [ -n "$own" ]; then
    mkdir -p "$dir/var/tmp/warpkit/faketime"
    cp "$own" "$dir/var/tmp/warpkit/faketime/libfaketime.so.1"
    envs+=(WARPKIT_FAKETIME=/var/tmp/warpkit/faketime/libfaketime.so.1)
    echo "$name: its libfaketime follows no file; the machine's is used for the differential test" >&2
  fi
fi
results=$inner/phpt-results.txt
args=(-n -q -j"$(nproc)" -W "$results")
extra=""
for i in "${ini[@]}"; do args+=(-d "$i"); extra="$extra -d $i"; done
log=$cache/phpt-$label.log
rm -f "$dir$results"
# Tests that start engines of their own (the CLI server) load the same. A test that times out is
# killed (stage.sh --orphans).
"$root/scripts/stage.sh" --orphans "$root/scripts/in-root.sh" "$dir" \
  env "${envs[@]+"${envs[@]}"}" WARPKIT_TEST_INI="$extra" WARPKIT_FIXTURE_SO="$fixture/modules/origtime.so" \
  TEST_PHP_EXECUTABLE="/usr/bin/$php" sh -c 'cd "$1" && shift && exec "$@"' sh "$inner" \
  "/usr/bin/$php" -n "/usr/lib/php/$phpapi/build/run-tests.php" "${args[@]}" tests/ > "$log" 2>&1 || true
if [ ! -s "$dir$results" ]; then
  tail -n 30 "$log" >&2
  echo "phpt ($label): 0 passed, 1 failed, 0 skipped (no results; see $log)"
  exit 1
fi
p=$(grep -c '^PASS' "$dir$results" || true)
s=$(grep -c '^SKIP' "$dir$results" || true)
f=$(grep -cvE '^(PASS|SKIP)' "$dir$results" || true)
grep -vE '^(PASS|SKIP)' "$dir$results" | sed "s/^/  $label: /" || true
if [ "$warnings" = yes ]; then
  echo "  $label: the build is not warning-free (see $build_log)"
  f=$((f + 1))
fi
echo "phpt ($label): $p passed, $f failed, $s skipped"
[ "$f" -eq 0 ]
