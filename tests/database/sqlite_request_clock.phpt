--TEST--
A request on a request clock's token: SQLite's 'now' answers the token's instant with warpkit.mock_database, the request's own freeze over it, and the real clock in the next request without a token
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; require __DIR__ . '/database.inc'; db_require(['pdo_sqlite']); warpkit_require(['server' => true]);
require_once __DIR__ . '/../child.inc'; if (!preg_grep('/pdo_sqlite/', warpkit_engine_ini())) die('skip the servers the test starts would not load pdo_sqlite (WARPKIT_TEST_INI)'); ?>
--FILE--
<?php
require __DIR__ . '/../request_clock/request_clock.inc';
$key = rc_key();
$page = <<<'PHP'
<?php
$db = new PDO('sqlite::memory:');
$now = function () use ($db) { return $db->query("SELECT strftime('%Y-%m-%d %H:%M:%f', 'now')")->fetchColumn(); };
echo warpkit_state()['source'], ' ', $now();
warpkit_freeze(86400);
echo ', own: ', $now();
warpkit_return();
echo ', returned: ', warpkit_state()['source'], ' ', $now(), "\n";
PHP;
warpkit_serve(['db.php' => $page], function ($get) use ($key) {
    echo $get('/db.php', ['Warpkit-Clock: ' . rc_token($key, ['at' => '1330837567.25'])]);
    $plain = $get('/db.php');
    echo substr($plain, 0, 5), ' ', abs(strtotime(substr($plain, 5, 19) . ' UTC') - time()) <= 2 ? 'now' : $plain, "\n";
}, ['warpkit.request_clock_key' => $key, 'warpkit.mock_database' => '1']);
?>
--EXPECT--
token 2012-03-04 05:06:07.250, own: 1970-01-02 00:00:00.000, returned: token 2012-03-04 05:06:07.250
real  now
