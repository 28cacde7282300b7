--TEST--
The application sees the results and errors it would see without the module: a connection killed before the statement (the module's or the script's), the script's own refused statement, a lock wait timeout inside a transaction, a deadlock's victim, a result still pending (unbuffered, mysqli and PDO) and read to its end afterwards, multi-statements, ROW_COUNT() and FOUND_ROWS(); each case run with the setting off and on under a travelling clock
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; require __DIR__ . '/database.inc'; db_require(['mysqli', 'pdo_mysql'], true); ?>
--INI--
date.timezone=UTC
warpkit.mock_database=1
--FILE--
<?php
require __DIR__ . '/database.inc';
$admin = db_mysqli();
$admin->query('CREATE TABLE IF NOT EXISTS t (n INT PRIMARY KEY) ENGINE=InnoDB');
$admin->query('INSERT IGNORE INTO t VALUES (1), (2), (3)');
$kill = function ($id) use ($admin) {
    $admin->query("KILL $id");
    usleep(100000);
};
$mysqli_error = function (mysqli $c, $r) { return $r === false ? "error $c->errno: $c->error" : 'ok'; };
$pdo_error = function (PDO $c, $r) { return $r === false ? 'error ' . implode(' ', $c->errorInfo()) : 'ok'; };

$cases = [
    'mysqli, killed before the statement' => function () use ($kill, $mysqli_error) {
        $c = db_mysqli();
        $kill($c->thread_id);
        return [$mysqli_error($c, $c->query('SELECT NOW(6)')), $mysqli_error($c, $c->query('SELECT 1'))];
    },
    'PDO, killed before the statement' => function () use ($kill, $pdo_error) {
        $c = db_pdo();
        $kill($c->query('SELECT CONNECTION_ID()')->fetchColumn());
        return [$pdo_error($c, $c->query('SELECT NOW(6)')), $pdo_error($c, $c->exec('DELETE FROM t WHERE n = 99'))];
    },
    'mysqli prepared, killed before its execution' => function () use ($kill) {
        $c = db_mysqli();
        $s = $c->prepare('SELECT NOW(6)');
        $kill($c->thread_id);
        $ok = $s->execute();
        return [$ok ? 'ok' : "error $s->errno: $s->error"];
    },
    'the script\'s own refused statements' => function () use ($mysqli_error, $pdo_error) {
        $c = db_mysqli();
        $p = db_pdo();
        return [$mysqli_error($c, $c->query('SELEC NOW()')), $mysqli_error($c, $c->query('INSERT INTO t VALUES (1)')),
                $pdo_error($p, $p->query('SELECT * FROM missing')), $mysqli_error($c, $c->query('SELECT 1'))];
    },
    'a lock wait timeout in a transaction' => function () use ($mysqli_error) {
        $a = db_mysqli();
        $b = db_mysqli();
        $b->query('SET SESSION innodb_lock_wait_timeout = 1');
        $a->begin_transaction();
        $a->query('UPDATE t SET n = n WHERE n = 1');
        $b->begin_transaction();
        $out = [$mysqli_error($b, $b->query('UPDATE t SET n = n WHERE n = 1')),
                $b->query('SELECT COUNT(*) FROM t')->fetch_row()[0]];
        $b->rollback();
        $a->rollback();
        return $out;
    },
    'a deadlock, its victim\'s transaction rolled back' => function () use ($mysqli_error) {
        $a = db_mysqli();
        $b = db_mysqli();
        $a->begin_transaction();
        $b->begin_transaction();
        $a->query('UPDATE t SET n = n WHERE n = 1');
        $b->query('UPDATE t SET n = n WHERE n = 2');
        $a->query('UPDATE t SET n = n WHERE n = 2', MYSQLI_ASYNC);
        usleep(200000);
        $out = [$mysqli_error($b, $b->query('UPDATE t SET n = n WHERE n = 1'))];
        $out[] = $mysqli_error($a, $a->reap_async_query());
        $out[] = 'then ' . $mysqli_error($b, $b->query('SELECT 1'));
        $a->rollback();
        $b->rollback();
        return $out;
    },
    'mysqli, an unbuffered result pending' => function () use ($mysqli_error) {
        $c = db_mysqli();
        $pending = $c->query('SELECT n FROM t ORDER BY n', MYSQLI_USE_RESULT);
        $out = [$mysqli_error($c, $c->query('SELECT NOW()'))];
        $out[] = implode(',', array_column($pending->fetch_all(), 0));
        $pending->free();
        $out[] = $mysqli_error($c, $c->query('SELECT NOW()'));
        return $out;
    },
    'PDO, an unbuffered result pending' => function () use ($pdo_error) {
        $c = db_pdo([PDO::MYSQL_ATTR_USE_BUFFERED_QUERY => false]);
        $pending = $c->query('SELECT n FROM t ORDER BY n');
        $out = [$pdo_error($c, $c->query('SELECT NOW()'))];
        $out[] = implode(',', $pending->fetchAll(PDO::FETCH_COLUMN));
        $out[] = $pdo_error($c, $c->query('SELECT NOW()'));
        return $out;
    },
    'multi-statements' => function () {
        $c = db_mysqli();
        $c->multi_query('SELECT 1; SELECT n FROM t ORDER BY n; SELEC 3');
        $out = [];
        do {
            if ($r = $c->store_result()) {
                $out[] = implode(',', array_column($r->fetch_all(), 0));
            }
        } while ($c->next_result());
        $out[] = "then error $c->errno";
        return $out;
    },
    'ROW_COUNT() and FOUND_ROWS()' => function () {
        $c = db_mysqli();
        $c->query('UPDATE t SET n = n + 10 WHERE n < 3');
        $rows = $c->query('SELECT ROW_COUNT()')->fetch_row()[0];
        $c->query('UPDATE t SET n = n - 10 WHERE n > 10');
        $c->query('SELECT SQL_CALC_FOUND_ROWS n FROM t LIMIT 1');
        return ["ROW_COUNT() $rows", 'FOUND_ROWS() ' . $c->query('SELECT FOUND_ROWS()')->fetch_row()[0],
                "affected_rows, insert_id $c->affected_rows, $c->insert_id"];
    },
];

set_error_handler(function ($type, $message) { echo "  [warning: $message]\n"; return true; });
foreach ($cases as $label => $case) {
    $outcome = [];
    foreach (['0', '1'] as $setting) {
        ini_set('warpkit.mock_database', $setting);
        warpkit_travel(new DateTimeImmutable('@1330837567'));
        ob_start();
        $result = $case();
        $outcome[$setting] = ob_get_clean() . implode("\n  ", $result);
        warpkit_return();
    }
    echo "$label: ", $outcome['0'] === $outcome['1'] ? "the same\n  {$outcome['1']}" : "DIFFERENT\n  off: {$outcome['0']}\n  on: {$outcome['1']}", "\n";
}
?>
--EXPECTF--
mysqli, killed before the statement: the same
  error 2006: MySQL server has gone away
  error 2006: MySQL server has gone away
PDO, killed before the statement: the same
  error HY000 2006 MySQL server has gone away
  error HY000 2006 MySQL server has gone away
mysqli prepared, killed before its execution: the same
  error 2006: MySQL server has gone away
the script's own refused statements: the same
  error 1064: You have an error in your SQL syntax; check the manual that corresponds to your MariaDB server version for the right syntax to use near 'SELEC NOW()' at line 1
  error 1062: Duplicate entry '1' for key '%r(t\.)?%rPRIMARY'
  error 42S02 1146 Table 'warpkit_mysql_faults.missing' doesn't exist
  ok
a lock wait timeout in a transaction: the same
  error 1205: Lock wait timeout exceeded; try restarting transaction
  3
a deadlock, its victim's transaction rolled back: the same
  error 1213: Deadlock found when trying to get lock; try restarting transaction
  ok
  then ok
mysqli, an unbuffered result pending: the same
  error 2014: Commands out of sync; you can't run this command now
  1,2,3
  ok
PDO, an unbuffered result pending: the same
  error HY000 2014 Cannot execute queries while other unbuffered queries are active.%s
  1,2,3
  ok
multi-statements: the same
  1
  1,2,3
  then error 1064
ROW_COUNT() and FOUND_ROWS(): the same
  ROW_COUNT() 2
  FOUND_ROWS() 3
  affected_rows, insert_id 1, 0