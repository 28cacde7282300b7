<?php
// Queries per second of one configuration: `php bench/database.php KIND SECONDS` prints
// "KIND QPS". KIND: pdo, mysqli (SELECT 1 on the socket WARPKIT_MYSQL_SOCKET) or sqlite
// (SELECT datetime('now') in memory). The clock is whatever the command line made it.
[$kind, $seconds] = [$argv[1], (float) $argv[2]];
$socket = getenv('WARPKIT_MYSQL_SOCKET');
switch ($kind) {
    case 'pdo':
        $pdo = new PDO("mysql:unix_socket=$socket", 'root', '');
        $run = function () use ($pdo) { $pdo->query('SELECT 1')->fetchColumn(); };
        break;
    case 'mysqli':
        $m = new mysqli('localhost', 'root', '', '', 0, $socket);
        $run = function () use ($m) { $m->query('SELECT 1')->fetch_row(); };
        break;
    case 'sqlite':
        $db = new PDO('sqlite::memory:');
        $run = function () use ($db) { $db->query("SELECT datetime('now')")->fetchColumn(); };
        break;
}
$clock = function_exists('warpkit_orig_hrtime') ? 'warpkit_orig_hrtime' : 'hrtime';
for ($i = 0; $i < 200; $i++) {
    $run();
}
$n = 0;
$start = $clock(true);
$end = $start + (int) ($seconds * 1e9);
do {
    for ($i = 0; $i < 100; $i++) {
        $run();
    }
    $n += 100;
    $now = $clock(true);
} while ($now < $end);
printf("%s %.0f\n", $kind, $n / (($now - $start) / 1e9));
