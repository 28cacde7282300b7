#!/usr/bin/env bash
# SPDX-License-Identifier: BSD-3-Clause
# Every composer.json of the project (the module's php-ext package for PIE, the PHPUnit helper, the
# analysers' stubs) passes `composer validate --strict` with Debian sid's Composer, in the sid-8.4
# root (scripts/root.sh): Debian 12's Composer 2.5 does not know the php-ext key. Each file is
# copied into the root alone, at its path. The last line is "composer validate: N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
source "$root/scripts/lib.sh"
dir=$("$root/scripts/root.sh" sid-8.4 | tail -n 1) || { echo "could not make the root sid-8.4 (scripts/root.sh sid-8.4)" >&2; exit 1; }
[ -x "$dir/usr/bin/composer" ] || { echo "no composer in $dir: remove it and its .complete stamp, and make it again with scripts/root.sh sid-8.4" >&2; exit 1; }
inner=/var/tmp/warpkit-composer-$(printf '%s' "$root" | md5sum | cut -c1-8)
rm -rf "$dir$inner"
mkdir -p "$dir$inner"
trap 'rm -rf "$dir$inner"' EXIT

if git -C "$root" rev-parse --git-dir > /dev/null 2>&1; then
  mapfile -t files < <(git -C "$root" ls-files --cached --others --exclude-standard -- composer.json '*/composer.json')
else
  mapfile -t files < <(cd "$root" && find . -name vendor -prune -o -name composer.json -printf '%P\n')
fi
[ ${#files[@]} -gt 0 ] || { echo "no composer.json found" >&2; exit 1; }
echo "$("$root/scripts/in-root.sh" "$dir" composer --version 2>/dev/null | head -n 1)"
validate() {  # validate <path of a composer.json in the clone>
  local sub
  sub=$(dirname "$1")
  mkdir -p "$dir$inner/$sub"
  cp "$root/$1" "$dir$inner/$1"
  # Composer names each problem; its notes about running as root and the root version are not ones.
  "$root/scripts/in-root.sh" "$dir" env COMPOSER_HOME="$inner/.composer" COMPOSER_ALLOW_SUPERUSER=1 \
    COMPOSER_ROOT_VERSION=dev-main sh -c 'cd "$1" && composer validate --strict --no-interaction' sh "$inner/$sub" 2>&1 |
    sed 's/^/  /'
  return "${PIPESTATUS[0]}"
}
for f in "${files[@]}"; do
  check "composer validate --strict $f" validate "$f"
done
summary "composer validate"
