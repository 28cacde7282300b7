--TEST--
What the module cannot say is logged once and changes nothing the script sees: a server that refuses the session's SET timestamp (secure_timestamp, a user without SUPER), instants outside the timestamp's range (0, before 1970, after 2038-01-19), and a connection killed after the module's SET succeeded
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; require __DIR__ . '/database.inc'; db_require(['mysqli', 'pdo_mysql'], true); ?>
--INI--
date.timezone=UTC
warpkit.mock_database=1
log_errors=1
--FILE--
<?php
require __DIR__ . '/database.inc';
$log = tempnam(sys_get_temp_dir(), 'warpkit-log');
ini_set('error_log', $log);
$logged = function () use ($log) {
    $lines = file($log, FILE_IGNORE_NEW_LINES);
    file_put_contents($log, '');
    $lines = preg_replace('/^\[[^]]*\] /', '', $lines);
    return $lines ? '  log: ' . implode("\n  log: ", $lines) . "\n" : "  log: nothing\n";
};
$real = function (string $now): string { return db_is_real($now) ? 'real' : "mocked: $now"; };

$admin = db_mysqli();
echo "-- refused\n";
$plain = db_mysqli('plain');
warpkit_freeze(new DateTimeImmutable('@1330837567'));
foreach (['SELECT NOW(6)', 'SELECT NOW(6)'] as $sql) {
    echo "$sql: ", $real($plain->query($sql)->fetch_row()[0]), "\n";
}
$r = $plain->query('SELEC 1');
echo "the script's own error: $plain->errno\n";
warpkit_travel(new DateTimeImmutable('@1330837567'));
echo 'travelling: ', $real($plain->query('SELECT NOW(6)')->fetch_row()[0]), "\n";
echo $logged();

echo "-- out of range\n";
$m = db_mysqli();
warpkit_freeze(new DateTimeImmutable('@1330837567.5'));
echo 'in range: ', $m->query('SELECT NOW(6)')->fetch_row()[0], "\n";
foreach (['@0', '1969-12-31 23:59:59', '2038-01-19 03:14:08', '@-62135596800'] as $instant) {
    warpkit_freeze(new DateTimeImmutable($instant));
    echo "$instant: ", $m->query('SELECT NOW(6)')->fetch_row()[0], ', ', $m->query('SELECT NOW(6)')->fetch_row()[0], "\n";
}
echo $logged();
warpkit_freeze(new DateTimeImmutable('2038-01-19 03:14:07'));
echo 'the last second: ', $m->query('SELECT NOW(6)')->fetch_row()[0], "\n";
warpkit_freeze(new DateTimeImmutable('@1'));
echo 'the first: ', $m->query('SELECT NOW(6)')->fetch_row()[0], "\n";
warpkit_freeze(new DateTimeImmutable('@0'));
$m->query('SELECT 1');
echo $logged();

echo "-- killed after the module's SET\n";
warpkit_freeze(new DateTimeImmutable('@1330837567'));
$m->query('SELECT 1');
$admin->query("KILL $m->thread_id");
usleep(100000);
$r = $m->query('SELECT NOW(6)');
echo $r === false ? "error $m->errno: $m->error" : 'ok', "\n";
echo $logged();
unlink($log);
?>
--EXPECTF--
-- refused
SELECT NOW(6): real
SELECT NOW(6): real
the script's own error: 1064
travelling: real
  log: warpkit: the database session %d refused "SET timestamp = 1330837567.000000" (error 1227: Access denied; you need (at least one of) the SUPER, BINLOG REPLAY privilege(s) for this operation): its NOW() is not the mock clock's until a later statement of the module succeeds
-- out of range
in range: 2012-03-04 05:06:07.500000
@0: 2012-03-04 05:06:07.500000, 2012-03-04 05:06:07.500000
1969-12-31 23:59:59: 2012-03-04 05:06:07.500000, 2012-03-04 05:06:07.500000
2038-01-19 03:14:08: 2012-03-04 05:06:07.500000, 2012-03-04 05:06:07.500000
@-62135596800: 2012-03-04 05:06:07.500000, 2012-03-04 05:06:07.500000
  log: warpkit: the mocked instant 0.000000 is outside the range of MySQL's and MariaDB's timestamp (1 to 2147483647): the database session %d is not told it and answers NOW() from where it was
the last second: 2038-01-19 03:14:07.000000
the first: 1970-01-01 00:00:01.000000
  log: warpkit: the mocked instant 0.000000 is outside the range of MySQL's and MariaDB's timestamp (1 to 2147483647): the database session %d is not told it and answers NOW() from where it was
-- killed after the module's SET
error 2006: MySQL server has gone away
  log: nothing