#!/usr/bin/env bash
# Tests the PHPUnit helper in phpunit/ on Debian's PHP 8.2 with the module: its own test suite with
# Debian's PHPUnit, then a throwaway project that requires it by path with Debian's Composer
# (offline, Packagist off) and runs a test case that uses it from that project's autoloader.
#
#   scripts/phpunit-helper-tests.sh [phpunit arguments...]
#
# Needs the Debian packages phpunit and composer (scripts/packages.sh). Exits non-zero on any
# failure.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/host.sh" 8.2 > /dev/null
so=$("$root/scripts/build.sh" 8.2 | tail -n 1)
for tool in /usr/bin/phpunit /usr/bin/composer; do
  [ -x "$tool" ] || { echo "missing $tool: install Debian's phpunit and composer (scripts/packages.sh)" >&2; exit 1; }
done

# -n: no php.ini, so Debian's conf.d stays out; what PHPUnit needs is loaded by hand.
php=(/usr/bin/php8.2 -n -d extension=calendar -d "extension=$so")
for ext in dom xml xmlwriter mbstring tokenizer; do php+=(-d "extension=$ext"); done

echo "== the helper's tests"
(cd "$root/phpunit" && "${php[@]}" /usr/bin/phpunit --configuration phpunit.xml.dist "$@")

echo "== a project that requires the helper by path"
project=$(mktemp -d "${TMPDIR:-/tmp}/warpkit-phpunit-project.XXXXXX")
trap 'rm -rf "$project"' EXIT
mkdir -p "$project/tests"
cat > "$project/composer.json" <<EOF
{
    "name": "example/clock-user",
    "require": {"warpkit/phpunit": "*@dev"},
    "repositories": [
        {"type": "path", "url": "$root/phpunit", "options": {"symlink": false}},
        {"packagist.org": false}
    ]
}
EOF
cat > "$project/tests/ProjectTest.php" <<'EOF'
<?php

declare(strict_types=1);

use PHPUnit\Framework\TestCase;
use Warpkit\PHPUnit\Freeze;
use Warpkit\PHPUnit\MocksClock;

final class ProjectTest extends TestCase
{
    use MocksClock;

    #[Freeze('2012-03-04 05:06:07')]
    public function testFrozenByTheAttribute(): void
    {
        self::assertSame('2012-03-04 05:06:07', date('Y-m-d H:i:s'));
        self::assertSame('2012-03-04', $this->clock()->now()->format('Y-m-d'));
    }

    public function testOnTheRealClockOtherwise(): void
    {
        self::assertEqualsWithDelta((new WarpkitOrigDateTime())->getTimestamp(), time(), 1);
    }
}
EOF
# Composer checks the platform: ext-warpkit is one of the helper's requirements.
(cd "$project" && COMPOSER_HOME="$project/.composer" "${php[@]}" -d extension=phar /usr/bin/composer \
    install --no-interaction --no-progress --no-plugins)
(cd "$project" && "${php[@]}" /usr/bin/phpunit --bootstrap vendor/autoload.php tests)
