--TEST--
Shared clock: hostile files give the real clock and one warning in the error log, never a crash
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$root = trim((string) shell_exec('id -u')) === '0';
$nobody = trim((string) shell_exec('id -nu 65534 2>/dev/null'));
$child = '<?php ' . SHARED_WHAT . '
for ($i = 0; $i < 3; $i++) { $seen[] = what(); usleep(6000); }
echo implode(" ", array_unique($seen)), "\n";';
$good = function (string $file) { warpkit_shared_freeze(1330837567, $file); };
$record = function () use ($good) {
    $dir = shared_folder();
    $good("$dir/clock");
    return file_get_contents("$dir/clock");
};
$cases = [
    'group-writable' => function ($file) use ($good) { $good($file); chmod($file, 0664); },
    'world-writable' => function ($file) use ($good) { $good($file); chmod($file, 0646); },
    'symlink' => function ($file) use ($good) { $good("$file.target"); symlink("$file.target", $file); },
    'directory' => function ($file) { mkdir($file, 0755); },
    'fifo' => function ($file) { exec('mkfifo -m 0644 ' . escapeshellarg($file)); },
    'garbage' => function ($file) { file_put_contents($file, str_repeat("\xA5", 96)); },
    'truncated' => function ($file) use ($record) { file_put_contents($file, substr($record(), 0, 50)); },
    'empty' => function ($file) { touch($file); },
    'future version' => function ($file) use ($record) { $r = $record(); $r[8] = "\x03"; file_put_contents($file, $r); },
    'bad checksum' => function ($file) use ($record) { $r = $record(); $r[33] = chr(ord($r[33]) ^ 1); file_put_contents($file, $r); },
    'folder world-writable' => function ($file) use ($good) { $good($file); chmod(dirname($file), 0777); },
    'folder sticky'            => function ($file) use ($good) { $good($file); chmod(dirname($file), 01777); },
    'folder above writable'    => function ($file) use ($good) { $good($file); chmod(dirname($file, 2), 0777); },
    'relative path' => null,
    'wrong owner' => $root ? function ($file) use ($good) { $good($file); chown($file, 65534); } : 'skip',
    'wrong owner, trusted by name' => $root && $nobody !== '' ? function ($file) use ($good) { $good($file); chown($file, 65534); } : 'skip',
    'folder of another owner' => $root ? function ($file) use ($good) { $good($file); chown(dirname($file), 65534); } : 'skip',
];
foreach ($cases as $name => $make) {
    if ($make === 'skip') {
        echo str_pad($name, 30), "skipped: needs root\n";
        continue;
    }
    // Each in a folder of its own, one level down, so a case may spoil the folder above it too.
    $file = 'relative/clock';
    if ($make) {
        $file = shared_folder() . '/sub/clock';
        mkdir(dirname($file), 0755);
    }
    if ($make) {
        $make($file);
    }
    $more = $name === 'wrong owner, trusted by name' ? ["warpkit.shared_clock_owner=$nobody"] : [];
    $out = shared_child($file, $child, $more);
    $warnings = preg_match_all('/warpkit: the shared clock file \S+ (.*); the real clock is used\./', $out, $m);
    $rest = trim(preg_replace('/.*warpkit: the shared clock file.*\n?/', '', $out));
    // Each message says what would mend it, naming the folder the case made.
    $said = preg_replace('#' . preg_quote(shared_base(), '#') . '/shared-\d+-\d+#', 'DIR', implode(', ', array_unique($m[1])));
    echo str_pad($name, 30), $rest, " | warnings $warnings", $warnings ? ": $said" : '', "\n";
}
?>
--EXPECT--
group-writable                real | warnings 1: is writable by group or others: chmod go-w DIR/sub/clock
world-writable                real | warnings 1: is writable by group or others: chmod go-w DIR/sub/clock
symlink                       real | warnings 1: is a symbolic link: name the file it points to instead
directory                     real | warnings 1: is not a regular file: remove it, or name another file
fifo                          real | warnings 1: is not a regular file: remove it, or name another file
garbage                       real | warnings 1: is not a state file: name another file; controllers leave this one as it is
truncated                     real | warnings 1: is damaged or truncated: a controller's next write replaces it (warpkit-clock return)
empty                         real | warnings 1: is damaged or truncated: a controller's next write replaces it (warpkit-clock return)
future version                real | warnings 1: has a newer format version: load the module version the controller uses
bad checksum                  real | warnings 1: is damaged or truncated: a controller's next write replaces it (warpkit-clock return)
folder world-writable         real | warnings 1: is in a folder, DIR/sub, writable by group or others: chmod go-w DIR/sub, or keep the file in a folder only root and its owner can write (install -d -m 0755 -o OWNER /srv/warpkit)
folder sticky                 real | warnings 1: is in a folder, DIR/sub, writable by group or others (sticky or not): keep the file in a folder only root and its owner can write (install -d -m 0755 -o OWNER /srv/warpkit)
folder above writable         real | warnings 1: is in a folder, DIR, writable by group or others: chmod go-w DIR, or keep the file in a folder only root and its owner can write (install -d -m 0755 -o OWNER /srv/warpkit)
relative path                 real | warnings 1: is not an absolute path: name it from the root, /
wrong owner                   real | warnings 1: has an untrusted owner, nobody (uid 65534): chown root DIR/sub/clock, or set warpkit.shared_clock_owner=nobody
wrong owner, trusted by name  2012-03-04 05:06:07 | warnings 0
folder of another owner       real | warnings 1: is in a folder, DIR/sub, with an untrusted owner, nobody (uid 65534): set warpkit.shared_clock_owner=nobody, or keep the file in a folder only root and its owner can write (install -d -m 0755 -o OWNER /srv/warpkit)
