<?php
// The page the server tests load: php-fpm behind nginx, and Apache's threaded mod_php.
//
// It first reads the clock as the request found it (which must be the real one), then sends the
// clock to the instant of the query string, reads it back through the readers, naps so that other
// requests run meanwhile, reads again, and ends the way the query string says: returning, keeping
// the clock mocked, exit(), a fatal error, an uncaught exception, exhausted memory or an exceeded
// max_execution_time. What it read goes out as one JSON line before that end strikes;
// tests/servers/check.php judges it against the instant asked for.
//
//   ?mode=real|freeze-int|freeze-obj|travel-int|travel-obj  &sec=S &usec=U  &scale=K
//   &tz=ZONE  &nap=MICROSECONDS  &end=return|keep|exit|fatal|exception|memory|timeout
//   ?mode=bench   the readers on the real clock only (also without the module)
//   ?mode=info    engine facts: module, opcache and JIT state

$real = function_exists('warpkit_orig_microtime')
    ? function () { return warpkit_orig_microtime(true); }
    : function () { return microtime(true); };

// The worker: process id and, under threads, the thread's own id.
function worker(): array
{
    $self = @readlink('/proc/thread-self');
    $tid = $self !== false && preg_match('~/task/(\d+)$~', $self, $m) ? (int) $m[1] : getmypid();
    return [getmypid(), $tid];
}

// Every reader the page checks, at the current "now" of the clock.
function readings(): array
{
    $tod = gettimeofday();
    return [
        'time' => time(),
        'date' => date('Y-m-d H:i:s'),
        'c' => date('c'),
        'mt' => microtime(true),
        'mts' => microtime(),
        'tod' => $tod['sec'] . '.' . str_pad((string) $tod['usec'], 6, '0', STR_PAD_LEFT),
        'dt' => (new DateTime())->format('U.u'),
        'dtz' => (new DateTime())->format('Y-m-d H:i:s.u T'),
        'dci' => date_create_immutable()->format('U.u'),
        'dc' => date_create()->format('U.u'),
        // createFromFormat() takes the fields the format leaves out from "now".
        'cff_day' => DateTime::createFromFormat('H:i', '10:20')->format('Y-m-d'),
        'cff_tod' => DateTime::createFromFormat('Y-m-d', '2001-02-03')->format('H:i:s'),
        'rt' => $_SERVER['REQUEST_TIME'],
        'rtf' => $_SERVER['REQUEST_TIME_FLOAT'],
    ];
}

$q = $_GET;
$mode = $q['mode'] ?? 'bench';

if ($mode === 'info') {
    $status = function_exists('opcache_get_status') ? opcache_get_status(false) : false;
    echo json_encode([
        'sapi' => PHP_SAPI, 'version' => PHP_VERSION, 'zts' => PHP_ZTS,
        'warpkit' => extension_loaded('warpkit'),
        'sync_request_time' => ini_get('warpkit.sync_request_time'),
        'opcache' => is_array($status) && !empty($status['opcache_enabled']),
        'jit' => is_array($status) && !empty($status['jit']['on']),
    ]), "\n";
    return;
}

if ($mode === 'bench') {
    echo json_encode(readings()), "\n";
    return;
}

[$pid, $tid] = worker();
$out = ['id' => $q['id'] ?? '', 'pid' => $pid, 'tid' => $tid];

// The clock as the request found it, framed by real readings.
$out['real0'] = $real();
$out['start'] = readings();
$out['start']['wt'] = warpkit_time();
$out['start']['mock_sleep'] = ini_get('warpkit.mock_sleep');
$out['real1'] = $real();

date_default_timezone_set($q['tz'] ?? 'UTC');
$sec = (int) ($q['sec'] ?? 0);
$usec = (int) ($q['usec'] ?? 0);
$instant = function () use ($sec, $usec) {
    // The host's own date object at that instant, microseconds included.
    return DateTime::createFromFormat('U u', sprintf('%d %06d', $sec, $usec), new DateTimeZone('UTC'));
};

if ($mode !== 'real') {
    if (isset($q['scale'])) {
        $out['scaled'] = warpkit_scale((int) $q['scale']);
    }
    $out['real_move'] = $real();
    switch ($mode) {
        case 'freeze-int': $out['moved'] = warpkit_freeze($sec); break;
        case 'freeze-obj': $out['moved'] = warpkit_freeze($instant()); break;
        case 'travel-int': $out['moved'] = warpkit_travel($sec); break;
        case 'travel-obj': $out['moved'] = warpkit_travel($instant()); break;
        default: $out['moved'] = 'unknown mode';
    }
}
$out['a'] = readings();
usleep((int) ($q['nap'] ?? 0));
$out['b'] = readings();
$out['real2'] = $real();

$end = $q['end'] ?? 'return';
if ($end === 'return') {
    $out['returned'] = warpkit_return();
    $out['after'] = readings();
    $out['real3'] = $real();
} elseif ($mode !== 'real') {
    // State for the next request to overcome, should the end leave it behind: sleeps that follow
    // the mock clock, and a shutdown function and a destructor that mock the clock again once this
    // request is over.
    $out['mock_sleep_was'] = ini_set('warpkit.mock_sleep', '1');
    register_shutdown_function(function () { warpkit_freeze(86400); });
    $GLOBALS['late'] = new class {
        public function __destruct() { warpkit_travel(172800); }
    };
}
echo json_encode($out), "\n";

switch ($end) {
    case 'exit':
        exit(0);
    case 'fatal':
        // A compile error: the engine bails out of the request.
        eval('function warpkit_server_twice() {}');
        eval('function warpkit_server_twice() {}');
        break;
    case 'exception':
        throw new RuntimeException('thrown on purpose');
    case 'memory':
        ini_set('memory_limit', '8M');
        $hog = [];
        for ($i = 0; $i < 100000; ++$i) {
            $hog[] = str_repeat((string) $i, 1 << 16);
        }
        echo "no exhaustion\n";
        break;
    case 'timeout':
        set_time_limit(1);
        // Bounded, should the limit never strike.
        $stop = $real() + 20;
        while ($real() < $stop) {
        }
        echo "no timeout\n";
        break;
}
