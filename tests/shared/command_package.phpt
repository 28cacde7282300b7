--TEST--
Shared clock: Composer installs the command with warpkit/phpunit as vendor/bin/warpkit-clock, run by the PHP that runs it
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]);
exec('/usr/bin/composer --version 2>&1', $out, $status);
if ($status !== 0) {
    die('skip needs Composer (Debian package composer)');
} ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$dir = shared_folder();
$package = realpath(__DIR__ . '/../../phpunit');
// A copy, as a published package is: the command must need nothing outside phpunit/.
file_put_contents("$dir/composer.json", <<<JSON
{
    "name": "example/clock-user",
    "require": {"warpkit/phpunit": "*@dev"},
    "repositories": [
        {"type": "path", "url": "$package", "options": {"symlink": false}},
        {"packagist.org": false}
    ]
}
JSON);
exec('cd ' . escapeshellarg($dir) . ' && COMPOSER_HOME=' . escapeshellarg("$dir/.composer")
    . ' COMPOSER_DISABLE_NETWORK=1 /usr/bin/composer install --no-interaction --no-progress --no-plugins'
    . ' --ignore-platform-req=ext-warpkit 2>&1', $out, $status);
echo 'composer install => ', $status === 0 ? 'done' : "$status:\n" . implode("\n", $out), "\n";
var_dump(is_executable("$dir/vendor/bin/warpkit-clock"), is_link("$dir/vendor/warpkit/phpunit"));

// Composer's proxy is PHP: settings go to the PHP that runs it; $PHP plays no part.
$run = function (string $args, bool $module) use ($dir) {
    $words = [PHP_BINARY, '-n'];
    foreach (array_merge(warpkit_engine_ini($module), ['date.timezone=UTC']) as $setting) {
        array_push($words, '-d', $setting);
    }
    exec('cd ' . escapeshellarg($dir) . ' && PHP=/nonexistent ' . implode(' ', array_map('escapeshellarg', $words))
        . " vendor/bin/warpkit-clock $args 2>&1", $lines, $status);
    $text = str_replace($dir, 'DIR', implode("\n", $lines));
    echo "$args => $status", $text === '' ? '' : ": $text", "\n";
};
$run('--file clock freeze "2012-03-04 05:06:07"', true);
$run('--file clock show', true);
$run('--file clock show', false);
?>
--EXPECTF--
composer install => done
bool(true)
bool(false)
--file clock freeze "2012-03-04 05:06:07" => 0
--file clock show => 0: followed frozen 2012-03-04T05:06:07.000000+00:00 @1330837567.000000 generation=1 file=DIR/clock
--file clock show => 2: warpkit-clock: the warpkit module is not loaded in %s: add extension=warpkit.so to its php.ini, or run it as php -d extension=/path/to/warpkit.so vendor/bin/warpkit-clock
