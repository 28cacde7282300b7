--TEST--
SQLite's four 'now' forms (CURRENT_TIMESTAMP, datetime('now'), unixepoch(), julianday('now')) and a column's DEFAULT CURRENT_TIMESTAMP answer the thread's mock clock to the millisecond, through pdo_sqlite and sqlite3, in memory and in a file: frozen, travelling, shifted, in a block, a statement run while another's rows are read, and the real clock again on return and with the setting off
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; require __DIR__ . '/database.inc'; db_require(['pdo_sqlite', 'sqlite3']); ?>
--INI--
date.timezone=UTC
warpkit.mock_database=1
--FILE--
<?php
require __DIR__ . '/database.inc';
$file = tempnam(sys_get_temp_dir(), 'warpkit-sqlite');
$pdo_file = new PDO("sqlite:$file");
$pdo_file->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);
$sessions = [
    'pdo_sqlite :memory:' => [new PDO('sqlite::memory:'), 'pdo'],
    'pdo_sqlite file' => [$pdo_file, 'pdo'],
    'sqlite3 :memory:' => [new SQLite3(':memory:'), 'sqlite3'],
    'sqlite3 file' => [new SQLite3($file), 'sqlite3'],
];
function one($db, string $kind, string $sql)
{
    return $kind === 'pdo' ? $db->query($sql)->fetchColumn() : $db->querySingle($sql);
}
$forms = "SELECT CURRENT_TIMESTAMP || ' | ' || datetime('now') || ' | ' || unixepoch() || ' | ' || printf('%.8f', julianday('now')) || ' | ' || strftime('%H:%M:%f', 'now')";

warpkit_freeze(new DateTimeImmutable('@1330837567.2509'));
foreach ($sessions as $label => [$db, $kind]) {
    echo "$label: ", one($db, $kind, $forms), "\n";
}

echo "\n-- the clock moves\n";
[$db, $kind] = $sessions['pdo_sqlite file'];
$db->exec('CREATE TABLE t (n INTEGER, at TEXT DEFAULT CURRENT_TIMESTAMP)');
$db->exec('INSERT INTO t (n) VALUES (1)');
warpkit_shift('+1 day');
$db->exec('INSERT INTO t (n) VALUES (2)');
warpkit_run_frozen(new DateTimeImmutable('@946684800'), function () use ($db) {
    $db->exec('INSERT INTO t (n) VALUES (3)');
});
$db->exec('INSERT INTO t (n) VALUES (4)');
foreach ($db->query('SELECT n, at FROM t ORDER BY n') as $row) {
    echo "row $row[n]: $row[at]\n";
}
warpkit_travel(new DateTimeImmutable('@2000000000'));
$t = (int) one($db, $kind, 'SELECT unixepoch()');
echo "travelling: ", $t >= 2000000000 && $t <= 2000000002 ? 'from 2000000000 on' : $t, "\n";

// Each statement reads the clock when it starts: one run while another's rows are read follows
// the clock as it is then, the rows read keep theirs.
warpkit_freeze(new DateTimeImmutable('@1000000000'));
$rows = $db->query("SELECT n, datetime('now') AS now FROM t ORDER BY n");
foreach ($rows as $row) {
    warpkit_freeze(new DateTimeImmutable('@' . (1000000000 + 3600 * $row['n'])));
    echo "row $row[n] read at $row[now], a statement now: ", one($db, $kind, "SELECT time('now')"), "\n";
}

echo "\n-- real again\n";
ini_set('warpkit.mock_database', '0');
echo "setting off, frozen: ", db_is_real(one($db, $kind, "SELECT datetime('now')")) ? 'real' : 'mocked', "\n";
ini_set('warpkit.mock_database', '1');
echo "setting on, frozen: ", one($db, $kind, "SELECT datetime('now')"), "\n";
warpkit_return();
foreach ($sessions as $label => [$db, $kind]) {
    echo "$label, returned: ", db_is_real(one($db, $kind, "SELECT datetime('now')")) ? 'real' : 'mocked', "\n";
}
unlink($file);
?>
--EXPECT--
pdo_sqlite :memory:: 2012-03-04 05:06:07 | 2012-03-04 05:06:07 | 1330837567 | 2455990.71258391 | 05:06:07.250
pdo_sqlite file: 2012-03-04 05:06:07 | 2012-03-04 05:06:07 | 1330837567 | 2455990.71258391 | 05:06:07.250
sqlite3 :memory:: 2012-03-04 05:06:07 | 2012-03-04 05:06:07 | 1330837567 | 2455990.71258391 | 05:06:07.250
sqlite3 file: 2012-03-04 05:06:07 | 2012-03-04 05:06:07 | 1330837567 | 2455990.71258391 | 05:06:07.250

-- the clock moves
row 1: 2012-03-04 05:06:07
row 2: 2012-03-05 05:06:07
row 3: 2000-01-01 00:00:00
row 4: 2012-03-05 05:06:07
travelling: from 2000000000 on
row 1 read at 2001-09-09 01:46:40, a statement now: 02:46:40
row 2 read at 2001-09-09 01:46:40, a statement now: 03:46:40
row 3 read at 2001-09-09 01:46:40, a statement now: 04:46:40
row 4 read at 2001-09-09 01:46:40, a statement now: 05:46:40

-- real again
setting off, frozen: real
setting on, frozen: 2001-09-09 05:46:40
pdo_sqlite :memory:, returned: real
pdo_sqlite file, returned: real
sqlite3 :memory:, returned: real
sqlite3 file, returned: real
