#!/usr/bin/env bash
# Installs the Debian packages the host build, the extension and its tests need (only those missing).
set -euo pipefail
need=(build-essential autoconf pkg-config xz-utils dpkg-dev cmake libgtest-dev googletest file valgrind libxml2-dev faketime curl php-pear php-parser phpunit composer apache2-bin apache2-dev php-nesbot-carbon php-illuminate-support php-monolog php-amphp-amp)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "installing: ${missing[*]}"
# Stale lists make installs fail with 404s; refresh and retry once.
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq "${missing[@]}" >/dev/null 2>&1 || {
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
}
