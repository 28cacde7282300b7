<?php
// A request of scripts/shared-deploy-tests.sh that tries to move the shared clock of every follower
// the way any script of the server could, as the worker's user, with warpkit.shared_clock_control
// off: it writes a valid state record (a copy of one the command wrote, record.bin beside this
// page) where a follower's file is or will be, renames a folder of the file's path away and puts
// its own in its place, and calls the shared controls. One JSON line: what each step did.
//
//   ?file=PATH   the state file to aim at
//
// Served on 127.0.0.1 by the test's own servers only: the path comes from the test.

$file = $_GET['file'] ?? '';
$record = file_get_contents(__DIR__ . '/record.bin');
$steps = [];
$try = function (string $name, callable $step) use (&$steps) {
    error_clear_last();
    $done = @$step();
    $error = error_get_last();
    $steps[$name] = ['done' => $done === true || is_int($done), 'error' => $error ? $error['message'] : null];
};

// The file itself, missing or not.
$try('put', fn () => file_put_contents($file, $record));
// The folder renamed away, and one of this user's in its place with the record in it.
$folder = dirname($file);
$aside = $folder . '.aside-' . getmypid();
$try('rename', fn () => rename($folder, $aside));
$try('replace', fn () => (is_dir($folder) || mkdir($folder, 0755)) && file_put_contents($file, $record));
// The shared controls, refused by the control setting.
$try('freeze', fn () => warpkit_shared_freeze(2000000000, $file));
$try('return', fn () => warpkit_shared_return($file));

echo json_encode(['uid' => fileowner('/proc/self'), 'file' => $file, 'steps' => $steps], JSON_UNESCAPED_SLASHES), "\n";
