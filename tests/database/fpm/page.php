<?php
// The page php-fpm serves to scripts/database-tests.sh: one line of what the database answered.
//   ?do=persistent&api=pdo|mysqli&end=frozen|fatal|real   a persistent connection: its session's
//        id and NOW(6), after freezing the clock (the setting turned on by the script) unless real;
//        "fatal" ends the request with a fatal error after the statement
//   ?do=insert&label=L   a row inserted with its DEFAULT CURRENT_TIMESTAMP(6), read back
$socket = getenv('WARPKIT_MYSQL_SOCKET');
mysqli_report(MYSQLI_REPORT_OFF);
function session(string $api)
{
    global $socket;
    if ($api === 'pdo') {
        $pdo = new PDO("mysql:unix_socket=$socket;dbname=warpkit_fpm", 'root', '', [PDO::ATTR_PERSISTENT => true]);
        return function (string $sql) use ($pdo) { return $pdo->query($sql)->fetch(PDO::FETCH_NUM); };
    }
    $m = new mysqli('p:localhost', 'root', '', 'warpkit_fpm', 0, $socket);
    return function (string $sql) use ($m) { return $m->query($sql)->fetch_row(); };
}
switch ($_GET['do']) {
    case 'persistent':
        $query = session($_GET['api']);
        if ($_GET['end'] !== 'real') {
            ini_set('warpkit.mock_database', '1');
            warpkit_freeze(new DateTimeImmutable('@1330837567.5'));
        }
        [$id, $now] = $query("SELECT CONNECTION_ID(), NOW(6)");
        echo "$id $now\n";
        if ($_GET['end'] === 'fatal') {
            flush();
            warpkit_no_such_function();
        }
        break;
    case 'insert':
        $pdo = new PDO("mysql:unix_socket=$socket;dbname=warpkit_fpm", 'root', '');
        $pdo->prepare('INSERT INTO made (label) VALUES (?)')->execute([$_GET['label']]);
        $s = $pdo->prepare('SELECT made FROM made WHERE label = ?');
        $s->execute([$_GET['label']]);
        echo $s->fetchColumn(), "\n";
        break;
}
