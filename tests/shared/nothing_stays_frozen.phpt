--TEST--
Shared clock: a state's expiry ends it for every follower; a request's $returnAtEnd puts it back after a fatal error, and keeps it renewed while it runs
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$dir = shared_folder();
$follow = function (string $file): string {
    return trim(shared_child($file, '<?php echo date("Y", time()) === "2031" ? "mocked" : "real";'));
};

// An expiry: the record is 2.0, followers read it mocked until then, real after.
$file = "$dir/expiring";
var_dump(warpkit_shared_freeze(1930000000, $file, 0.5));
$s = warpkit_shared_state($file);
echo "expires in ", $s['expires_sec'] - time() <= 1 ? "a second at most" : "too long", ", expired ", var_export($s['expired'], true), ", format ", ord(file_get_contents($file)[8]), "\n";
echo "follower now: ", $follow($file), "\n";
usleep(700000);
$s = warpkit_shared_state($file);
echo "after it: mode {$s['mode']}, expired ", var_export($s['expired'], true), "; follower: ", $follow($file), "\n";
var_dump(warpkit_shared_freeze(1930000000, $file, 0));
var_dump(warpkit_shared_freeze(1930000000, $file, NAN));

// $returnAtEnd: a request that runs out of memory still puts the file back, and leaves alone a
// file another controller has moved since.
$ended = "$dir/ended";
$moved = "$dir/moved";
$out = shared_child($ended, '<?php
warpkit_shared_freeze(1930000000, "' . $ended . '", null, true);
warpkit_shared_travel(1930000000, "' . $moved . '", null, true);
warpkit_shared_freeze(1940000000, "' . $moved . '");
echo "frozen: ", date("Y"), "\n";
$a = []; while (true) { $a[] = str_repeat("x", 1 << 20); }', ['memory_limit=32M']);
echo preg_match('/Allowed memory size/', $out) ? "out of memory\n" : $out;
echo "after the request: {$ended} ", warpkit_shared_state($ended)['mode'], "; the other ", warpkit_shared_state($moved)['mode'], "\n";

// With an expiry too, the state is renewed while the request runs, and returned at its end.
$renewed = "$dir/renewed";
$out = shared_child($renewed, '<?php
warpkit_shared_freeze(1930000000, "' . $renewed . '", 0.3, true);
$g = warpkit_shared_state()["generation"];
usleep(800000);
$s = warpkit_shared_state();
echo "still ", $s["mode"], ", renewed ", $s["generation"] > $g ? "yes" : "no", ", now ", date("Y"), "\n";');
echo $out, "after: ", warpkit_shared_state($renewed)['mode'], "\n";

// A request that returns each file it moved frees its place: ten files in turn, no warning.
$out = shared_child($renewed, '<?php
for ($i = 0; $i < 10; $i++) {
    warpkit_shared_freeze(1930000000, "' . $dir . '/turn$i", 60, true);
    warpkit_shared_return("' . $dir . '/turn$i");
}
echo "ten files in turn\n";');
echo $out;
?>
--EXPECTF--
bool(true)
expires in a second at most, expired false, format 2
follower now: mocked
after it: mode real, expired true; follower: real

Warning: warpkit_shared_freeze(): The expiry must be a number of seconds more than 0. in %s on line %d
bool(false)

Warning: warpkit_shared_freeze(): The expiry must be a number of seconds more than 0. in %s on line %d
bool(false)
out of memory
after the request: %s/ended real; the other frozen
still frozen, renewed yes, now 2031
after: real
ten files in turn
