#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine (packages, the PHP host engine, the extension)
# and runs a short demonstration script under the extension.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/packages.sh"
host=$("$root/scripts/host.sh" | tail -n 1)
so=$("$root/scripts/build.sh" release | tail -n 1)
echo "host engine: $host"
echo "extension:   $so"
echo
"$host/bin/php" -n -d "extension=$so" --ri warpkit
echo
"$host/bin/php" -n -d "extension=$so" "$root/scripts/demo.php"
