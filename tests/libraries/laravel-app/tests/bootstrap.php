<?php

declare(strict_types=1);

// Debian's Laravel (php-laravel-framework), the helper's classes as its composer.json maps them,
// and the application's own (App\, Tests\).
require 'Illuminate/autoload.php';
require __DIR__ . '/../../../../phpunit/tests/autoload.php';
spl_autoload_register(static function (string $class): void {
    foreach (['App\\' => '/../app/', 'Tests\\' => '/'] as $prefix => $dir) {
        if (str_starts_with($class, $prefix)) {
            $file = __DIR__ . $dir . str_replace('\\', '/', substr($class, strlen($prefix))) . '.php';
            if (is_file($file)) {
                require $file;
            }
            return;
        }
    }
});
