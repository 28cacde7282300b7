<?php
// A page of the request clock tests: the server's now, where it came from, and (in the browser)
// the browser's; ?json=1 answers fetch(), a POST answers the form; ?call=URL calls another service.
$now = new DateTimeImmutable();
$state = warpkit_state();
$answer = [
    'server' => $now->format('Y-m-d\TH:i:s.uP'),
    'source' => $state['source'],
    'request_time' => $_SERVER['REQUEST_TIME'],
    'time' => time(),
    'method' => $_SERVER['REQUEST_METHOD'],
    'pid' => getmypid(),
    'carried' => isset($_SERVER['HTTP_WARPKIT_CLOCK']) || isset($_COOKIE['warpkit_clock']),
];
if (isset($_GET['json'])) {
    header('Content-Type: application/json');
    echo json_encode($answer);
    return;
}
?><!doctype html>
<title>clock</title>
<time id="server"><?= $answer['server'] ?></time> <span id="source"><?= $answer['source'] ?></span>
<span id="method"><?= $answer['method'] ?></span> <span id="field"><?= htmlspecialchars($_POST['f'] ?? '') ?></span>
<span id="request-time"><?= $answer['request_time'] === $answer['time'] ? 'same' : 'differs' ?></span>
<time id="browser"></time>
<script>document.getElementById('browser').textContent = new Date().toISOString();</script>
<form method="post" action="page.php"><input name="f" value="posted"><button id="go">go</button></form>
