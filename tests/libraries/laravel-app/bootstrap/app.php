<?php

declare(strict_types=1);

use Illuminate\Foundation\Application;

// The application: its routes without the web middleware group (no sessions, cookies or keys to
// set up), its own configuration only (Debian keeps the framework's where Laravel does not look),
// and the caches Laravel writes in a folder of this process's, not in the tree.
$app = Application::configure(basePath: dirname(__DIR__))
    ->withRouting(using: function (): void {
        require __DIR__ . '/../routes/web.php';
    })
    ->withExceptions(function (): void {
    })
    ->create();
$app->dontMergeFrameworkConfiguration();
$cache = sys_get_temp_dir() . '/warpkit-laravel-app-' . getmypid();
is_dir($cache) || mkdir($cache, 0700, true);
$app->useStoragePath($cache);
foreach (['APP_SERVICES_CACHE' => 'services.php', 'APP_PACKAGES_CACHE' => 'packages.php'] as $name => $file) {
    $_ENV[$name] = $_SERVER[$name] = "$cache/$file";
}
register_shutdown_function(static function () use ($cache): void {
    exec('rm -rf ' . escapeshellarg($cache));
});
return $app;
