--TEST--
The error log keeps the real time: a warning or deprecation the host raises inside a mocked call is logged at the real time, as every other line
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1', 'xdebug_develop' => false]); ?>
--INI--
date.timezone=UTC
log_errors=1
display_errors=0
error_reporting=-1
--FILE--
<?php
$log = tempnam(sys_get_temp_dir(), 'warpkit-log-');
ini_set('error_log', $log);
// What the host raises from inside calls the module runs at the mocked now, and one of PHP code.
$raise = [
    "idate('Q')" => function () { idate('Q'); },
    PHP_VERSION_ID >= 80100 ? 'date(null)' : 'date([])' => function () { PHP_VERSION_ID >= 80100 ? date(null) : date([]); },
    PHP_VERSION_ID >= 80100 ? 'new DateTime(null)' : 'mktime()' => function () { PHP_VERSION_ID >= 80100 ? new DateTime(null) : mktime(); },
    'trigger_error()' => function () { trigger_error('from the script', E_USER_WARNING); },
];
$clocks = [
    'frozen in 1970' => function () { warpkit_freeze(0); },
    'travelling in 2038' => function () { warpkit_travel(2145916800); },
    'x1000 from 2001' => function () { warpkit_travel(978307200); warpkit_scale(1000); },
];
foreach ($clocks as $clock => $set) {
    foreach ($raise as $what => $do) {
        file_put_contents($log, '');
        $set();
        $do();
        warpkit_return();
        $real = time();
        $lines = file($log, FILE_IGNORE_NEW_LINES);
        $times = [];
        foreach ($lines as $line) {
            preg_match('/^\[([^\]]+)\]/', $line, $m);
            $at = DateTime::createFromFormat('d-M-Y H:i:s e', $m[1] ?? '');
            $times[] = $at && abs($at->getTimestamp() - $real) <= 5 ? 'real' : 'NOT REAL: ' . $line;
        }
        printf("%-18s %-17s %s\n", $clock, $what, $lines ? implode(', ', array_unique($times)) : 'nothing logged');
    }
}
unlink($log);
?>
--EXPECTF--
frozen in 1970     idate('Q')        real
frozen in 1970     %s        real
frozen in 1970     %s real
frozen in 1970     trigger_error()   real
travelling in 2038 idate('Q')        real
travelling in 2038 %s        real
travelling in 2038 %s real
travelling in 2038 trigger_error()   real
x1000 from 2001    idate('Q')        real
x1000 from 2001    %s        real
x1000 from 2001    %s real
x1000 from 2001    trigger_error()   real
