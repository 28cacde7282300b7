<?php
// The application's autoloading, the libraries it uses from Debian's packages, and the base
// class of its tests.
if (!extension_loaded('warpkit')) {
    fwrite(STDERR, "these tests move the clock: load the warpkit module (-d extension=.../warpkit.so)\n");
    exit(1);
}
require_once 'Carbon/autoload.php';
require_once 'Illuminate/Support/autoload.php';
require_once 'Monolog/autoload.php';

spl_autoload_register(function (string $class) {
    $prefix = 'Shop\\';
    if (strncmp($class, $prefix, strlen($prefix)) === 0) {
        require __DIR__ . '/src/' . str_replace('\\', '/', substr($class, strlen($prefix))) . '.php';
    }
});
require_once __DIR__ . '/tests/ClockTestCase.php';
