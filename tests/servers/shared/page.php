<?php
// The page the shared-clock tests load from php-fpm, Apache's mod_php and `php -S`, while the test
// moves the shared clock with bin/warpkit-clock. It reads the clock as the request found it (the
// shared state), naps so that a move may fall inside the request, reads again; a request asked to
// mock its own clock does so between the two, and returns to the shared clock before the second.
// Every reading is one call whose answer carries both its instant and the host's formatting of
// it, framed by real readings, so tests/servers/shared/judge.php can tell which state it came from.
//
//   ?id=N &tz=ZONE &nap=MICROSECONDS [&own=freeze|scale &sec=S &usec=U &k=FACTOR]
//   ?show=1   one line for a browser: the date the clock shows, in a tag of its own
//
// The clock is never driven by request input: `own` moves this request's own clock only.

require __DIR__ . '/readings.inc';

if (isset($_GET['show'])) {
    date_default_timezone_set('UTC');
    header('Content-Type: text/html; charset=utf-8');
    $now = new DateTimeImmutable();
    printf("<!doctype html><title>clock</title><p>server: <time id=server>%s</time> <span id=stamp>%s</span></p>\n"
        . "<p>browser: <time id=browser></time></p>\n"
        . "<script>document.getElementById('browser').textContent = new Date().toISOString();</script>\n",
        $now->format('Y-m-d\TH:i:s.uP'), $now->format('U.u'));
    return;
}

$rt = $_SERVER['REQUEST_TIME'];
$rtf = sprintf('%.6F', $_SERVER['REQUEST_TIME_FLOAT']);
date_default_timezone_set($_GET['tz'] ?? 'UTC');
$self = @readlink('/proc/thread-self');
$out = [
    'id' => (int) ($_GET['id'] ?? -1),
    'pid' => getmypid(),
    'tid' => $self !== false && preg_match('~/task/(\d+)$~', $self, $m) ? (int) $m[1] : getmypid(),
    'rt' => $rt,
    'rtf' => $rtf,
];
$out['s0'] = readings();

$nap = (int) ($_GET['nap'] ?? 0);
$own = $_GET['own'] ?? '';
if ($own !== '') {
    $sec = (int) ($_GET['sec'] ?? 0);
    $usec = (int) ($_GET['usec'] ?? 0);
    $at = DateTime::createFromFormat('U u', sprintf('%d %06d', $sec, $usec), new DateTimeZone('UTC'));
    $out['own_a'] = real_us();
    $out['own_ok'] = warpkit_freeze($at);
    if ($own === 'scale') {
        // A frozen clock starts running at the factor from the instant it shows.
        $out['own_ok'] = warpkit_scale((int) ($_GET['k'] ?? 1)) && $out['own_ok'];
    }
    $out['own_b'] = real_us();
    $out['own_rt'] = $_SERVER['REQUEST_TIME'];
    $out['o1'] = readings();
    usleep($nap);
    $out['o2'] = readings();
    $out['returned'] = warpkit_return();
} else {
    usleep($nap);
}
$out['s1'] = readings();
// Set once at the start: neither a shared move nor the request's own return changes them.
$out['rt_end'] = $_SERVER['REQUEST_TIME'];
$out['rtf_end'] = sprintf('%.6F', $_SERVER['REQUEST_TIME_FLOAT']);
echo json_encode($out), "\n";
