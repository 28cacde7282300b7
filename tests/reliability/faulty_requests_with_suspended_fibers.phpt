--TEST--
Faulty requests with fibers suspended inside mocked calls: whatever ends the request (a fatal error, a timeout, exhausted memory, an uncaught exception, exit()), the next request on the same engine reads its own clock
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
warpkit_require(['server' => true, 'func_override' => '1', 'php' => 80100]);
?>
--FILE--
<?php
require __DIR__ . '/../server.inc';

// A fiber suspends inside a mocked call (from the __toString() of date()'s format, or from the
// error handler of new DateTime(null)'s deprecation) on a frozen clock; then the fault strikes in
// the main script, or in another fiber, while the first stays suspended.
$fault = <<<'PHP'
<?php
warpkit_freeze(1000000000);
$faults = [
    'fatal' => function () { trigger_error('fatal on purpose', E_USER_ERROR); },
    'exception' => function () { throw new RuntimeException('thrown on purpose'); },
    'exit' => function () { exit("exited on purpose\n"); },
    'timeout' => function () {
        set_time_limit(1);
        $end = hrtime(true) + 10 * 1000000000;
        while (hrtime(true) < $end) {
        }
        echo "no timeout\n";
    },
    'memory' => function () {
        ini_set('memory_limit', '16M');
        $hog = [];
        for ($i = 0; $i < 10000; ++$i) {
            $hog[] = str_repeat((string) $i, 1 << 16);
        }
        echo "no exhaustion\n";
    },
];
$strike = $faults[$_GET['kind']];
$suspended = new Fiber(function () {
    if ($_GET['point'] === 'format') {
        echo date(new class { public function __toString(): string { Fiber::suspend(); return 'Y'; } });
    } else {
        set_error_handler(function () { Fiber::suspend(); return true; });
        echo (new DateTime(null))->format('Y');
    }
});
$suspended->start();
echo 'suspended at ', time(), "\n";
if ($_GET['where'] === 'fiber') {
    (new Fiber($strike))->start();
} else {
    $strike();
}
echo "survived\n";
PHP;

$check = <<<'PHP'
<?php
$real = warpkit_orig_time();
$near = function ($t) use ($real) { return abs($t - $real) <= 5; };
$ok = $near(time()) && $near(microtime(true)) && $near((new DateTime())->getTimestamp())
    && date('Y') === gmdate('Y', $real) && strlen(uniqid()) === 13;
warpkit_freeze(7);
$ok = $ok && time() === 7 && date('Y') === '1970' && (new DateTime())->getTimestamp() === 7;
warpkit_return();
echo $ok ? 'own clock' : 'NOT ITS OWN CLOCK: ' . time() . ' ' . date('Y');
PHP;

$ended_by = [
    'fatal' => 'Fatal error: fatal on purpose',
    'timeout' => 'Fatal error: Maximum execution time of 1 second exceeded',
    'memory' => 'Fatal error: Allowed memory size of 16777216 bytes exhausted',
    'exception' => 'Fatal error: Uncaught RuntimeException: thrown on purpose',
    'exit' => 'exited on purpose',
];

warpkit_serve(['fault.php' => $fault, 'check.php' => $check], function ($get, $log) use ($ended_by) {
    foreach ($ended_by as $kind => $marker) {
        foreach (['format', 'handler'] as $point) {
            foreach (['main', 'fiber'] as $where) {
                $body = $get("/fault.php?kind=$kind&point=$point&where=$where");
                $ended = strpos($body, 'suspended at 1000000000') !== false
                    && strpos($body, $marker) !== false && strpos($body, 'survived') === false;
                printf("%-9s %-7s in %-5s: %s, next request: %s\n", $kind, $point, $where,
                       $ended ? 'ended as meant' : 'ENDED OTHERWISE: ' . var_export($body, true),
                       $get('/check.php'));
            }
        }
    }
    $reported = preg_replace('~^(Stack trace:|#\d+ |  thrown in ).*\n?~m', '', $log());
    echo 'server log: ', $reported === '' ? 'nothing reported' : "\n$reported", "\n";
}, ['error_reporting' => E_ALL & ~E_DEPRECATED]);
?>
--EXPECT--
fatal     format  in main : ended as meant, next request: own clock
fatal     format  in fiber: ended as meant, next request: own clock
fatal     handler in main : ended as meant, next request: own clock
fatal     handler in fiber: ended as meant, next request: own clock
timeout   format  in main : ended as meant, next request: own clock
timeout   format  in fiber: ended as meant, next request: own clock
timeout   handler in main : ended as meant, next request: own clock
timeout   handler in fiber: ended as meant, next request: own clock
memory    format  in main : ended as meant, next request: own clock
memory    format  in fiber: ended as meant, next request: own clock
memory    handler in main : ended as meant, next request: own clock
memory    handler in fiber: ended as meant, next request: own clock
exception format  in main : ended as meant, next request: own clock
exception format  in fiber: ended as meant, next request: own clock
exception handler in main : ended as meant, next request: own clock
exception handler in fiber: ended as meant, next request: own clock
exit      format  in main : ended as meant, next request: own clock
exit      format  in fiber: ended as meant, next request: own clock
exit      handler in main : ended as meant, next request: own clock
exit      handler in fiber: ended as meant, next request: own clock
server log: nothing reported
