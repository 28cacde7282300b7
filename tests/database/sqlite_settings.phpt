--TEST--
warpkit.mock_database where users put it: php.ini, a conf.d file and -d turn it on for SQLite's 'now'; off by default; ini_set() changes it for the script, and a later -d wins over php.ini
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; require __DIR__ . '/database.inc'; db_require(['pdo_sqlite']); ?>
--FILE--
<?php
require __DIR__ . '/../child.inc';
$dir = sys_get_temp_dir() . '/warpkit-dbini-' . getmypid();
@mkdir("$dir/conf.d", 0700, true);
$code = <<<'PHP'
<?php
$db = new PDO('sqlite::memory:');
warpkit_freeze(86400 * 365);
$now = function () use ($db) { return $db->query("SELECT datetime('now')")->fetchColumn(); };
echo var_export(ini_get('warpkit.mock_database'), true), ' ', $now();
ini_set('warpkit.mock_database', ini_get('warpkit.mock_database') ? '0' : '1');
echo ', after ini_set: ', $now() === '1971-01-01 00:00:00' ? 'mocked' : 'real', "\n";
PHP;
file_put_contents("$dir/page.php", $code);
// The suite's settings (the module, opcache), and PDO's SQLite as this engine loaded it.
$base = warpkit_engine_ini();
$maps = file_get_contents('/proc/self/maps');
$modules = [];
foreach (['pdo', 'pdo_sqlite'] as $m) {
    if (!preg_grep('~^extension=(\S*/)?' . $m . '(\.so)?$~', $base) && preg_match('~(/\S*/' . $m . '\.so)$~m', $maps, $found)) {
        $modules[] = "extension=$found[1]";
    }
}
$run = function (array $args, ?string $scan = null) use ($dir, $base, $modules) {
    $cmd = array_merge([PHP_BINARY], $args);
    foreach (array_merge($modules, $base, ['date.timezone=UTC']) as $s) {
        array_push($cmd, '-d', $s);
    }
    $cmd[] = "$dir/page.php";
    $env = $scan === null ? '' : 'PHP_INI_SCAN_DIR=' . escapeshellarg($scan) . ' ';
    return trim((string) shell_exec($env . implode(' ', array_map('escapeshellarg', $cmd)) . ' 2>&1'));
};
file_put_contents("$dir/php.ini", "warpkit.mock_database=1\n");
file_put_contents("$dir/conf.d/90-warpkit.ini", "warpkit.mock_database=1\n");
echo 'default:  ', $run(['-n']), "\n";
echo 'php.ini:  ', $run(['-c', "$dir/php.ini"], ''), "\n";
echo 'conf.d:   ', $run(['-c', "$dir/none.ini"], "$dir/conf.d"), "\n";
echo '-d:       ', $run(['-n', '-d', 'warpkit.mock_database=1']), "\n";
echo '-d over php.ini: ', $run(['-c', "$dir/php.ini", '-d', 'warpkit.mock_database=0'], ''), "\n";
unlink("$dir/conf.d/90-warpkit.ini");
unlink("$dir/php.ini");
unlink("$dir/page.php");
rmdir("$dir/conf.d");
rmdir($dir);
?>
--EXPECTF--
default:  '0' %d-%d-%d %d:%d:%d, after ini_set: mocked
php.ini:  '1' 1971-01-01 00:00:00, after ini_set: real
conf.d:   '1' 1971-01-01 00:00:00, after ini_set: real
-d:       '1' 1971-01-01 00:00:00, after ini_set: real
-d over php.ini: '0' %d-%d-%d %d:%d:%d, after ini_set: mocked
