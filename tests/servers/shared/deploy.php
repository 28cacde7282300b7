<?php
// The page of scripts/shared-deploy-tests.sh, served by php-fpm pools and Apache virtual hosts that
// each follow a shared clock file of their own. One JSON line: what the request's clock shows, the
// real clock beside it, the state file the request's settings name, and who served it.
//
//   ?nap=MICROSECONDS   naps (real time) first, so that concurrent requests spread over the workers
//   ?info=1             also the shared clock's rows of phpinfo()

$nap = (int) ($_GET['nap'] ?? 0);
if ($nap > 0) {
    warpkit_orig_usleep($nap);
}
$self = @readlink('/proc/thread-self');
$state = warpkit_shared_state();
$out = [
    'host' => $_SERVER['HTTP_HOST'] ?? '',
    'pid' => getmypid(),
    'tid' => $self !== false && preg_match('~/task/(\d+)$~', $self, $m) ? (int) $m[1] : getmypid(),
    'uid' => preg_match('/^Uid:\s+\d+\s+(\d+)/m', (string) @file_get_contents('/proc/self/status'), $m) ? (int) $m[1] : null,
    'time' => time(),
    'dt' => (new DateTimeImmutable())->format('U.u'),
    'mt' => sprintf('%.6F', microtime(true)),
    'real' => sprintf('%.6F', warpkit_orig_microtime(true)),
    'file' => $state['file'],
    'status' => $state['status'],
    'mode' => $state['mode'],
];
if (isset($_GET['info'])) {
    ob_start();
    phpinfo(INFO_MODULES);
    $text = html_entity_decode(strip_tags(ob_get_clean()));
    foreach (['file', 'state'] as $row) {
        $out["info_$row"] = preg_match("/^Shared clock $row\\s*(?:=>)?\\s*(.*?)\\s*\$/m", $text, $m) ? $m[1] : null;
    }
}
echo json_encode($out, JSON_UNESCAPED_SLASHES), "\n";
