<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests\Support;

use Illuminate\Foundation\Application;
use Illuminate\Foundation\Bootstrap\BootProviders;
use Illuminate\Foundation\Bootstrap\LoadConfiguration;
use Illuminate\Foundation\Bootstrap\RegisterFacades;
use Illuminate\Foundation\Bootstrap\RegisterProviders;

/**
 * The smallest Laravel application a Laravel test case can boot: no providers, no database, and
 * not Laravel's error handlers (which Laravel 10 leaves behind, and PHPUnit 11 reports). Nor the
 * framework's own configuration files that Laravel 11 and later merge in: Debian's package keeps
 * them where Laravel does not look.
 */
final class LaravelApplication
{
    private static ?string $base = null;

    public static function create(): Application
    {
        if (self::$base === null) {
            $base = sys_get_temp_dir() . '/warpkit-laravel-' . getmypid();
            foreach (["$base/config", "$base/bootstrap/cache"] as $dir) {
                is_dir($dir) || mkdir($dir, 0700, true);
            }
            file_put_contents("$base/config/app.php", "<?php return ['providers' => [], 'timezone' => 'UTC'];\n");
            register_shutdown_function(static function () use ($base): void {
                exec('rm -rf ' . escapeshellarg($base));
            });
            self::$base = $base;
        }
        $app = new Application(self::$base);
        if (method_exists($app, 'dontMergeFrameworkConfiguration')) {
            $app->dontMergeFrameworkConfiguration();
        }
        $app->bootstrapWith([LoadConfiguration::class, RegisterFacades::class, RegisterProviders::class, BootProviders::class]);
        return $app;
    }
}
