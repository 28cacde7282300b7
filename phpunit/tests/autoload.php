<?php

declare(strict_types=1);

// The package's own PSR-4 mapping, read from its composer.json, so the tests load the classes the
// way a project that requires the package would (vendor/autoload.php when Composer made one).
// Nothing else: the tests that probe what the helper does without psr/clock or symfony/clock run
// fresh engines with this file alone.
$vendor = __DIR__ . '/../vendor/autoload.php';
if (is_file($vendor)) {
    require $vendor;
    return;
}
$composer = json_decode((string) file_get_contents(__DIR__ . '/../composer.json'), true, 512, JSON_THROW_ON_ERROR);
$map = $composer['autoload']['psr-4'] + $composer['autoload-dev']['psr-4'];
krsort($map);  // the longest prefix first
spl_autoload_register(static function (string $class) use ($map): void {
    foreach ($map as $prefix => $dir) {
        if (strncmp($class, $prefix, strlen($prefix)) === 0) {
            $file = __DIR__ . '/../' . $dir . str_replace('\\', '/', substr($class, strlen($prefix))) . '.php';
            if (is_file($file)) {
                require $file;
                return;
            }
        }
    }
});
