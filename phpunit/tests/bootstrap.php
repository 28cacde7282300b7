<?php

declare(strict_types=1);

require __DIR__ . '/autoload.php';

// The frameworks the bridges are tested against, where Debian's packages installed them (their
// autoloaders on the include path): Laravel (its testing traits: php-laravel-framework), Carbon,
// symfony/clock, Symfony's PHPUnit bridge (its ClockMock; not its extension, which the symfony
// fixtures register) and psr/clock. Loaded before the helper's own classes, so that its clock takes the
// interfaces there are. The bridges' tests skip what is missing.
if (!is_file(__DIR__ . '/../vendor/autoload.php')) {
    foreach (['Illuminate/autoload.php', 'Carbon/autoload.php', 'Symfony/Component/Clock/autoload.php', 'Symfony/Bridge/PhpUnit/autoload.php', 'Psr/Clock/autoload.php'] as $file) {
        $path = stream_resolve_include_path($file);
        if ($path !== false) {
            require_once $path;
        }
    }
}

// The state file the shared-clock fixtures move, named by the test that runs them
// (Support\SharedClockFolder); a constant, so that their attributes can name it.
define('WARPKIT_PHPUNIT_SHARED_FILE', (string) getenv(\Warpkit\PHPUnit\Tests\Support\SharedClockFolder::ENV));
