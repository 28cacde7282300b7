--TEST--
Faulty requests: after a fatal error, an uncaught exception, exit(), a timeout or exhausted memory, the next request on the same engine starts clean
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
warpkit_require(['server' => true, 'func_override' => '1']);
?>
--FILE--
<?php
require __DIR__ . '/../server.inc';

// A faulty request first leaves every kind of state behind: a frozen clock (synced into
// REQUEST_TIME), a speed factor of 0, the substituted constructor in use, and a shutdown function
// and a destructor that freeze the clock again once the fault has struck. Then the fault strikes,
// at the top of the script, inside a callback the module makes (freeze() asking a date object for
// its instant), or in an error handler run by a warning or deprecation the host raises while the
// module runs it at the mocked now.
$fault = <<<'PHP'
<?php
warpkit_scale(0);
warpkit_freeze(1000000000);
$kept = new DateTime();
register_shutdown_function(function () { warpkit_freeze(2000000000); });
$late = new class { public function __destruct() { warpkit_freeze(3000000000); } };
echo 'frozen at ', time(), ' REQUEST_TIME ', $_SERVER['REQUEST_TIME'], ' DateTime ', $kept->getTimestamp(), "\n";

$faults = [
    'fatal' => function () { trigger_error('fatal on purpose', E_USER_ERROR); },
    'exception' => function () { throw new RuntimeException('thrown on purpose'); },
    'exit' => function () { exit("exited on purpose\n"); },
    'timeout' => function () {
        set_time_limit(1);
        // hrtime() is not mocked; the loop ends by itself should the limit never strike.
        $end = hrtime(true) + 10 * 1000000000;
        while (hrtime(true) < $end) {
        }
        echo "no timeout\n";
    },
    'memory' => function () {
        ini_set('memory_limit', '16M');
        $hog = [];
        for ($i = 0; $i < 10000; ++$i) {
            $hog[] = str_repeat((string) $i, 1 << 16);  // not a constant opcache could fold
        }
        echo "no exhaustion\n";
    },
];
$strike = $faults[$_GET['kind']];

switch ($_GET['where']) {
    case 'top':
        $strike();
        break;
    case 'callback':
        $date = new class('@0') extends DateTime {
            public $strike;
            #[\ReturnTypeWillChange]
            public function getTimestamp() { ($this->strike)(); return 0; }
        };
        $date->strike = $strike;
        warpkit_freeze($date);
        break;
    case 'handler':
        // A warning (7.4) or deprecation (8.1+) the host's date() raises while the module runs it
        // at the mocked now.
        set_error_handler(function () use ($strike) { $strike(); return true; });
        PHP_VERSION_ID < 80000 ? date([]) : date(null);
        break;
    case 'notice':
        // A deprecation the host raises from inside the mocked call of a constructor.
        set_error_handler(function () use ($strike) { $strike(); return true; });
        PHP_VERSION_ID < 80000 ? mktime() : new DateTime(null);
        break;
}
echo "survived\n";
PHP;

$check = <<<'PHP'
<?php
$real = warpkit_orig_time();
$near = function ($t) use ($real) { return abs($t - $real) <= 5; };
$checks = [];
$checks['real clock'] = $near(time()) && $near(microtime(true)) && $near(gettimeofday()['sec']);
$checks['REQUEST_TIME its own'] = $near($_SERVER['REQUEST_TIME'])
    && $_SERVER['REQUEST_TIME'] === (int) $_SERVER['REQUEST_TIME_FLOAT'];
$checks['real date objects'] = $near((new DateTime())->getTimestamp())
    && $near(date_create_immutable()->getTimestamp())
    && $near(DateTime::createFromFormat('Y', date('Y'))->getTimestamp());
$checks['time() is the host name'] = (new ReflectionFunction('time'))->getName() === 'time';
// The substitution is live again: freezing reaches functions, constructors and createFromFormat.
warpkit_freeze(7);
$checks['substituted'] = time() === 7 && (new DateTime())->getTimestamp() === 7
    && (new DateTimeImmutable())->getTimestamp() === 7
    && DateTime::createFromFormat('Y', '1970')->getTimestamp() === 7
    && $near(warpkit_orig_time()) && $near((new WarpkitOrigDateTime())->getTimestamp());
// A factor of 0 left over would hold a travelling clock still.
warpkit_travel(1000);
usleep(2000);
$checks['speed 1'] = microtime(true) > 1000;
warpkit_return();
foreach ($checks as $name => $ok) {
    echo $name, $ok ? '' : ' FAILED', "\n";
}
PHP;

$ended_by = [
    'fatal' => 'Fatal error: fatal on purpose',
    'exception' => 'Fatal error: Uncaught RuntimeException: thrown on purpose',
    'exit' => 'exited on purpose',
    'timeout' => 'Fatal error: Maximum execution time of 1 second exceeded',
    'memory' => 'Fatal error: Allowed memory size of 16777216 bytes exhausted',
];

warpkit_serve(['fault.php' => $fault, 'check.php' => $check], function ($get, $log) use ($ended_by) {
    $expected_check = $get('/check.php');
    echo "first check:\n", $expected_check;
    foreach ($ended_by as $kind => $marker) {
        foreach (['top', 'callback', 'handler', 'notice'] as $where) {
            $body = $get("/fault.php?kind=$kind&where=$where");
            $lines = explode("\n", $body);
            $ended = strpos($body, $marker) !== false && strpos($body, 'survived') === false
                && strpos($body, 'no timeout') === false && strpos($body, 'no exhaustion') === false;
            printf("%s at %s: %s, %s\n", $kind, $where, $lines[0],
                   $ended ? 'ended as meant' : 'ENDED OTHERWISE: ' . str_replace("\n", "\\n", var_export($body, true)));
            $next = $get('/check.php');
            if ($next !== $expected_check) {
                echo "  next request differs:\n", $next, "\n";
            }
        }
    }
    // A debug host reports leaked request memory here. The server's access log names the last
    // error of each request; an uncaught exception's stack trace runs on over several lines.
    $reported = preg_replace('~^(Stack trace:|#\d+ |  thrown in ).*\n?~m', '', $log());
    echo 'server log: ', $reported === '' ? 'nothing reported' : "\n$reported", "\n";
});
?>
--EXPECT--
first check:
real clock
REQUEST_TIME its own
real date objects
time() is the host name
substituted
speed 1
fatal at top: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
fatal at callback: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
fatal at handler: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
fatal at notice: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
exception at top: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
exception at callback: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
exception at handler: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
exception at notice: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
exit at top: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
exit at callback: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
exit at handler: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
exit at notice: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
timeout at top: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
timeout at callback: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
timeout at handler: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
timeout at notice: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
memory at top: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
memory at callback: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
memory at handler: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
memory at notice: frozen at 1000000000 REQUEST_TIME 1000000000 DateTime 1000000000, ended as meant
server log: nothing reported
