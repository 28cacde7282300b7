--TEST--
The server gone between the module's SET timestamp and the script's statement: the script's statement fails with the error it meets without the module when the server goes away after the statement before it (mysqli and PDO, a proxy that closes the connection after passing on an answer)
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
require __DIR__ . '/database.inc';
db_require(['mysqli', 'pdo_mysql'], true);
if (!function_exists('proc_open')) {
    die('skip needs proc_open');
}
?>
--INI--
date.timezone=UTC
warpkit.mock_database=1
--FILE--
<?php
require __DIR__ . '/database.inc';
// The outcome of the script's SELECT NOW(6) after the server went away following $trigger.
function gone_after(string $trigger, string $api): string
{
    $listen = sys_get_temp_dir() . '/warpkit-proxy-' . getmypid() . '.sock';
    @unlink($listen);
    $proxy = proc_open([PHP_BINARY, '-n', __DIR__ . '/gone_proxy.inc', $listen, getenv('WARPKIT_MYSQL_SOCKET'), $trigger],
                       [1 => ['pipe', 'w']], $pipes);
    fgets($pipes[1]);
    set_error_handler(function ($type, $message) use (&$warnings) { $warnings[] = $message; return true; });
    $warnings = [];
    if ($api === 'mysqli') {
        mysqli_report(MYSQLI_REPORT_OFF);
        $c = new mysqli('localhost', 'root', '', '', 0, $listen);
        $c->query("SELECT 'before'");
        $r = $c->query('SELECT NOW(6)');
        $out = $r === false ? "error $c->errno: $c->error" : 'answered';
    } else {
        $c = new PDO("mysql:unix_socket=$listen", 'root', '', [PDO::ATTR_ERRMODE => PDO::ERRMODE_SILENT]);
        $c->query("SELECT 'before'");
        $r = $c->query('SELECT NOW(6)');
        $out = $r === false ? 'error ' . implode(' ', $c->errorInfo()) : 'answered';
    }
    restore_error_handler();
    proc_close($proxy);
    @unlink($listen);
    return $out . ($warnings ? ' [' . implode('; ', $warnings) . ']' : '');
}
foreach (['mysqli', 'PDO'] as $api) {
    ini_set('warpkit.mock_database', '0');
    $without = gone_after("SELECT 'before'", $api === 'PDO' ? 'pdo' : 'mysqli');
    ini_set('warpkit.mock_database', '1');
    warpkit_travel(new DateTimeImmutable('@1330837567'));
    $with = gone_after('SET timestamp', $api === 'PDO' ? 'pdo' : 'mysqli');
    warpkit_return();
    echo "$api: ", $with === $without ? "the same: $with" : "DIFFERENT\n  without the module: $without\n  with it: $with", "\n";
}
?>
--EXPECTF--
mysqli: the same: error %d: %s
PDO: the same: error %s
