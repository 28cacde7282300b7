--TEST--
Request clock: the key file is refused, with its fix, unless it is a regular file of 32 to 4096 bytes, 0600, owned by root or the user starting PHP, in folders no one else can write; tokens are then not honoured
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/request_clock.inc';
$dir = shared_folder();
$write = function (string $name, int $bytes, int $mode) use ($dir): string {
    file_put_contents("$dir/$name", random_bytes($bytes));
    chmod("$dir/$name", $mode);
    return "$dir/$name";
};
$open = "$dir/open";
mkdir($open);
chmod($open, 0777);
$cases = [
    'a good key' => $write('good', 32, 0600),
    'read-only, 4096 bytes' => $write('big', 4096, 0400),
    'group-readable' => $write('group', 32, 0640),
    'readable by others' => $write('others', 32, 0604),
    '31 bytes' => $write('short', 31, 0600),
    '4097 bytes' => $write('long', 4097, 0600),
    'a link' => "$dir/link",
    'a folder' => $open,
    'missing' => "$dir/missing",
    'relative' => 'key',
    'in a folder anyone can write' => "$open/key",
];
symlink("$dir/good", "$dir/link");
file_put_contents("$open/key", random_bytes(32));
chmod("$open/key", 0600);
foreach ($cases as $name => $file) {
    $out = warpkit_run_child('<?php echo "";', ["warpkit.request_clock_key=$file", 'error_log=', 'log_errors=1']);
    echo "$name: ", trim(str_replace($dir, 'DIR', preg_replace('/^\[[^]]*\] /m', '', $out))) ?: 'taken', "\n";
}
echo "-- what php --ri warpkit says\n";
foreach (['a good key', 'group-readable'] as $name) {
    $out = warpkit_run_child('<?php phpinfo(INFO_MODULES);', ["warpkit.request_clock_key={$cases[$name]}", 'error_log=/dev/null']);
    preg_match_all('/^Request clock key.*$/m', $out, $m);
    echo "$name: ", str_replace(substr(hash('sha256', (string) file_get_contents($cases[$name])), 0, 16), 'KID', implode('; ', $m[0])), "\n";
}
echo "-- a server whose key is refused, and one without a key, given a token\n";
foreach ([$cases['group-readable'], ''] as $key) {
    warpkit_serve(['now.php' => RC_PAGE], function ($get, $log) use ($cases, $dir) {
        echo $get('/now.php', ['Warpkit-Clock: ' . rc_token($cases['group-readable'])]);
        echo str_replace($dir, 'DIR', rc_warnings($log));
    }, ['warpkit.request_clock_key' => $key]);
}
?>
--EXPECT--
a good key: taken
read-only, 4096 bytes: taken
group-readable: warpkit: the request clock key file DIR/group can be read or written by group or others: chmod 0600 DIR/group; request clock tokens are not honoured.
readable by others: warpkit: the request clock key file DIR/others can be read or written by group or others: chmod 0600 DIR/others; request clock tokens are not honoured.
31 bytes: warpkit: the request clock key file DIR/short must hold 32 to 4096 bytes: head -c 32 /dev/urandom > FILE makes one; DIR/short; request clock tokens are not honoured.
4097 bytes: warpkit: the request clock key file DIR/long must hold 32 to 4096 bytes: head -c 32 /dev/urandom > FILE makes one; DIR/long; request clock tokens are not honoured.
a link: warpkit: the request clock key file DIR/link is a symbolic link: name the file it points to; request clock tokens are not honoured.
a folder: warpkit: the request clock key file DIR/open is not a regular file: name another file; request clock tokens are not honoured.
missing: warpkit: the request clock key file DIR/missing cannot be opened (No such file or directory): let the user that starts the server read it, as root or that user: DIR/missing; request clock tokens are not honoured.
relative: warpkit: the request clock key file key is not an absolute path: name it from the root, /; request clock tokens are not honoured.
in a folder anyone can write: warpkit: the request clock key file DIR/open/key is in a folder another user could write or own, DIR/open: keep it in a folder only root or the user that starts the server can write (install -d -m 0700 /etc/warpkit); request clock tokens are not honoured.
-- what php --ri warpkit says
a good key: Request clock key => in force; Request clock key id => KID
group-readable: Request clock key => refused (see the error log)
-- a server whose key is refused, and one without a key, given a token
real real
  warpkit: the request clock key file DIR/group can be read or written by group or others: chmod 0600 DIR/group; request clock tokens are not honoured.
  warpkit: a request's clock token came while no key is in force (warpkit.request_clock_key is unset or its file was refused); it runs on the real clock.
real real
  warpkit: a request's clock token came while no key is in force (warpkit.request_clock_key is unset or its file was refused); it runs on the real clock.
