#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# The contributor's quick loop, checked: `phpize && ./configure && make && make test` in a clean
# copy of the tree against Debian's PHP 8.2, as an extension author would run it. Exits non-zero
# when the build or any test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/host.sh" 8.2 > /dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/warpkit-quick.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work")
cd "$work"
{ phpize8.2 && ./configure --with-php-config=php-config8.2 && make -j"$(nproc)"; } > build.log 2>&1 ||
  { tail -n 30 build.log >&2; exit 1; }
# A test that times out is killed (stage.sh --orphans).
NO_INTERACTION=1 "$root/scripts/stage.sh" --orphans make test > test.log 2>&1 || true
sed -n '/^TEST RESULT SUMMARY/,/^Time taken/p' test.log
grep -q '^Tests failed *: *0 ' test.log && grep -q '^Tests passed' test.log
