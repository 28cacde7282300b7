#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Sets up what a user needs on a fresh Debian 12 machine: the build tools, Debian's own PHP 8.2
# with opcache, and the extension built against it with phpize; then runs a short demonstration,
# once on the plain engine and once with opcache and its JIT. The tests' packages are left to
# scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
step() { echo "-- $*"; }
step "the build tools (build-essential, autoconf, pkg-config, xz-utils), those missing"
"$root/scripts/packages.sh" --build
step "Debian's PHP 8.2 (php8.2-cli, -dev, -opcache, -intl), and its run-tests.php from the php8.2 source package, once"
host=$("$root/scripts/host.sh" 8.2 | tail -n 1)
step "the extension against it: phpize, configure, make"
so=$("$root/scripts/build.sh" 8.2 | tail -n 1)
php=$host/bin/php
echo
echo "PHP:       $("$php" -n -r 'echo PHP_VERSION, PHP_ZTS ? " thread-safe" : "", "\n";')"
echo "extension: $so"
echo
"$php" -n -d "extension=$so" --ri warpkit
echo
"$php" -n -d "extension=$so" "$root/scripts/demo.php"
echo
echo "-- the same with opcache and its JIT"
"$php" -n -d "extension=$so" -d "zend_extension=$(cat "$host/opcache.path")" -d opcache.enable_cli=1 \
  -d opcache.jit=tracing -d opcache.jit_buffer_size=64M "$root/scripts/demo.php"
