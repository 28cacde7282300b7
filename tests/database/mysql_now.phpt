--TEST--
MariaDB's NOW(), NOW(6), CURRENT_TIMESTAMP, UNIX_TIMESTAMP(), CURDATE() and DEFAULT/ON UPDATE CURRENT_TIMESTAMP columns answer the thread's mock clock to the microsecond through mysqli and PDO_MySQL (emulated and server-side prepares): one SET per connection and instant while frozen, one before each statement while travelling, DEFAULT on return and with the setting off, nothing with the clock real
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; require __DIR__ . '/database.inc'; db_require(['mysqli', 'pdo_mysql'], true); ?>
--INI--
date.timezone=UTC
warpkit.mock_database=1
--FILE--
<?php
require __DIR__ . '/database.inc';
$m = db_mysqli();
$emulated = db_pdo();
$native = db_pdo([PDO::ATTR_EMULATE_PREPARES => false]);
$forms = 'SELECT NOW(), NOW(6), CURRENT_TIMESTAMP, UNIX_TIMESTAMP(), UNIX_TIMESTAMP(NOW(6)), CURDATE()';
$read = [
    'mysqli query' => function () use ($m, $forms) { return $m->query($forms)->fetch_row(); },
    'mysqli prepared' => function () use ($m, $forms) {
        $s = $m->prepare($forms);
        $s->execute();
        $row = $s->get_result()->fetch_row();
        $s->close();
        return $row;
    },
    'PDO query' => function () use ($emulated, $forms) { return $emulated->query($forms)->fetch(PDO::FETCH_NUM); },
    'PDO emulated prepare' => function () use ($emulated, $forms) {
        $s = $emulated->prepare($forms . ' FROM DUAL WHERE ? = 1');
        $s->execute([1]);
        return $s->fetch(PDO::FETCH_NUM);
    },
    'PDO server-side prepare' => function () use ($native, $forms) {
        $s = $native->prepare($forms . ' FROM DUAL WHERE ? = 1');
        $s->execute([1]);
        return $s->fetch(PDO::FETCH_NUM);
    },
];
$real = function (string $now): string { return db_is_real($now) ? 'real' : "mocked: $now"; };

ob_start();
(new ReflectionExtension('warpkit'))->info();
preg_match('/Database clocks \(warpkit.mock_database\) => (.*)/', ob_get_clean(), $row);
echo 'information page: ', $row[1] ?? 'no row', "\n";
echo "-- the clock real: nothing is sent\n";
$before = db_sent($m);
echo 'mysqli: ', $real($m->query('SELECT NOW(6)')->fetch_row()[0]), ', ', db_sent($m) - $before, " statement\n";

echo "-- frozen\n";
warpkit_freeze(new DateTimeImmutable('@1330837567.250001'));
foreach ($read as $label => $fn) {
    echo "$label: ", implode(' | ', array_map('strval', $fn())), "\n";
}
$before = db_sent($m);
for ($i = 0; $i < 3; $i++) {
    $m->query('SELECT NOW(6)');
}
echo 'three more statements, frozen: ', db_sent($m) - $before, " sent\n";
warpkit_freeze(new DateTimeImmutable('@1330837568'));
$before = db_sent($m);
$m->query('SELECT 1');
$m->query('SELECT 1');
echo 'another instant, two statements: ', db_sent($m) - $before, " sent\n";

echo "-- columns\n";
$m->query('DROP TABLE IF EXISTS t');
$m->query('CREATE TABLE t (n INT PRIMARY KEY, made DATETIME(6) DEFAULT CURRENT_TIMESTAMP(6),
           changed TIMESTAMP(6) DEFAULT CURRENT_TIMESTAMP(6) ON UPDATE CURRENT_TIMESTAMP(6))');
warpkit_freeze(new DateTimeImmutable('2020-02-29 12:00:00.5'));
$m->query('INSERT INTO t (n) VALUES (1)');
$emulated->exec('INSERT INTO t (n) VALUES (2)');
warpkit_shift('+1 day');
$m->query('UPDATE t SET n = n + 10 WHERE n = 1');
warpkit_run_frozen(new DateTimeImmutable('1999-12-31 23:59:59.999999'), function () use ($native) {
    $native->prepare('UPDATE t SET n = n + 20 WHERE n = ?')->execute([2]);
});
$native->exec('INSERT INTO t (n) VALUES (3)');
foreach ($m->query('SELECT n, made, changed FROM t ORDER BY n') as $row) {
    echo implode(' | ', $row), "\n";
}

$file = tempnam(sys_get_temp_dir(), 'warpkit-load');
file_put_contents($file, "4\n5\n");
$loader = db_pdo([PDO::MYSQL_ATTR_LOCAL_INFILE => true]);
$loader->exec("LOAD DATA LOCAL INFILE " . $loader->quote($file) . " INTO TABLE t (n)");
unlink($file);
$again = $m->prepare('SELECT n, NOW(6) FROM t WHERE n IN (4, 5) ORDER BY n');
$again->execute();
// Executed again with its rows unread: mysqlnd flushes them, then the session is told the instant.
warpkit_shift('+1 hour');
$again->execute();
foreach ($again->get_result() as $row) {
    echo implode(' | ', $row), "\n";
}
foreach ($m->query('SELECT n, made FROM t WHERE n IN (4, 5) ORDER BY n') as $row) {
    echo 'loaded: ', implode(' | ', $row), "\n";
}

echo "-- travelling\n";
warpkit_travel(new DateTimeImmutable('@2000000000'));
$before = db_sent($m);
$first = $m->query('SELECT NOW(6)')->fetch_row()[0];
usleep(20000);
$second = $m->query('SELECT NOW(6)')->fetch_row()[0];
$at = function (string $now) { return strtotime("$now UTC") - 2000000000; };
echo 'two statements, ', db_sent($m) - $before, ' sent; ',
     $at($first) >= 0 && $at($second) <= 2 && $first < $second ? 'both from 2000000000 on, the second later' : "$first, $second", "\n";
warpkit_scale(3600);
$a = $emulated->query('SELECT UNIX_TIMESTAMP(NOW(6))')->fetchColumn();
usleep(20000);
$b = $emulated->query('SELECT UNIX_TIMESTAMP(NOW(6))')->fetchColumn();
echo 'scaled by 3600: ', $b - $a >= 60 ? 'a minute or more apart' : "$a, $b", "\n";

echo "-- real again\n";
warpkit_freeze(new DateTimeImmutable('@1330837567'));
$m->query('SELECT 1');
ini_set('warpkit.mock_database', '0');
echo 'setting off, frozen: ', $real($m->query('SELECT NOW(6)')->fetch_row()[0]), "\n";
ini_set('warpkit.mock_database', '1');
echo 'setting on: ', $m->query('SELECT NOW(6)')->fetch_row()[0], "\n";
warpkit_return();
foreach ($read as $label => $fn) {
    echo "$label, returned: ", $real($fn()[1]), "\n";
}
$before = db_sent($m);
$m->query('SELECT 1');
$m->query('SELECT 1');
echo 'two statements, real: ', db_sent($m) - $before, " sent\n";
?>
--EXPECTF--
information page: mysqlnd%r(, SQLite)?%r
-- the clock real: nothing is sent
mysqli: real, 1 statement
-- frozen
mysqli query: 2012-03-04 05:06:07 | 2012-03-04 05:06:07.250001 | 2012-03-04 05:06:07 | 1330837567 | 1330837567.250001 | 2012-03-04
mysqli prepared: 2012-03-04 05:06:07 | 2012-03-04 05:06:07.250001 | 2012-03-04 05:06:07 | 1330837567 | 1330837567.250001 | 2012-03-04
PDO query: 2012-03-04 05:06:07 | 2012-03-04 05:06:07.250001 | 2012-03-04 05:06:07 | 1330837567 | 1330837567.250001 | 2012-03-04
PDO emulated prepare: 2012-03-04 05:06:07 | 2012-03-04 05:06:07.250001 | 2012-03-04 05:06:07 | 1330837567 | 1330837567.250001 | 2012-03-04
PDO server-side prepare: 2012-03-04 05:06:07 | 2012-03-04 05:06:07.250001 | 2012-03-04 05:06:07 | 1330837567 | 1330837567.250001 | 2012-03-04
three more statements, frozen: 3 sent
another instant, two statements: 3 sent
-- columns
3 | 2020-03-01 12:00:00.500000 | 2020-03-01 12:00:00.500000
11 | 2020-02-29 12:00:00.500000 | 2020-03-01 12:00:00.500000
22 | 2020-02-29 12:00:00.500000 | 1999-12-31 23:59:59.999999
4 | 2020-03-01 13:00:00.500000
5 | 2020-03-01 13:00:00.500000
loaded: 4 | 2020-03-01 12:00:00.500000
loaded: 5 | 2020-03-01 12:00:00.500000
-- travelling
two statements, 4 sent; both from 2000000000 on, the second later
scaled by 3600: a minute or more apart
-- real again
setting off, frozen: real
setting on: 2012-03-04 05:06:07.000000
mysqli query, returned: real
mysqli prepared, returned: real
PDO query, returned: real
PDO emulated prepare, returned: real
PDO server-side prepare, returned: real
two statements, real: 2 sent
