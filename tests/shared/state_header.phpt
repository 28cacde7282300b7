--TEST--
Shared clock: warpkit.shared_clock_header, set in php.ini or with -d, adds the state a request started on to its response
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
require __DIR__ . '/../server.inc';
$dir = shared_folder();
$file = "$dir/clock";
file_put_contents("$dir/page.php", '<?php echo date("Y");');
warpkit_shared_freeze(1330837567, $file);

// php -S with the settings from a php.ini of its own (no other ini scanned), or from -d.
$serve = function (string $how, array $settings) use ($dir): string {
    $port = warpkit_free_port();
    $cmd = [PHP_BINARY];
    $all = array_merge(warpkit_engine_ini(), ['date.timezone=UTC'], $settings);
    if ($how === 'php.ini') {
        file_put_contents("$dir/php.ini", implode("\n", $all) . "\n");
        array_push($cmd, '-c', "$dir/php.ini");
    } else {
        $cmd[] = '-n';
        foreach ($all as $setting) {
            array_push($cmd, '-d', $setting);
        }
    }
    array_push($cmd, '-S', "127.0.0.1:$port", '-t', $dir);
    $server = proc_open($cmd, [0 => ['pipe', 'r'], 1 => ['file', '/dev/null', 'w'], 2 => ['file', '/dev/null', 'w']], $pipes, null, ['PHP_INI_SCAN_DIR' => '']);
    for ($i = 0; $i < 150 && !($probe = @fsockopen('127.0.0.1', $port, $errno, $errstr, 0.1)); $i++) {
        usleep(50000);
    }
    if ($probe) {
        fclose($probe);
    }
    $body = @file_get_contents("http://127.0.0.1:$port/page.php");
    $header = preg_grep('/^Warpkit-Shared-Clock:/i', $http_response_header ?? []);
    proc_terminate($server);
    proc_close($server);
    return "$body | " . (str_replace($dir, 'DIR', implode(' ', $header)) ?: 'no header');
};
foreach (['php.ini', '-d'] as $how) {
    echo str_pad($how, 8), $serve($how, ["warpkit.shared_clock=$file", 'warpkit.shared_clock_header=1']), "\n";
}
echo str_pad('off', 8), $serve('-d', ["warpkit.shared_clock=$file"]), "\n";
?>
--EXPECT--
php.ini 2012 | Warpkit-Shared-Clock: mode=frozen; at=1330837567.000000; generation=1; status=followed; file=DIR/clock
-d      2012 | Warpkit-Shared-Clock: mode=frozen; at=1330837567.000000; generation=1; status=followed; file=DIR/clock
off     2012 | no header
