--TEST--
$_SERVER['REQUEST_TIME_FLOAT'] follows REQUEST_TIME with its microseconds, also when the superglobal is first named in a file included after the clock moved, and return puts both back
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
precision=17
serialize_precision=17
--FILE--
<?php
// This file never names the superglobal itself: the engine builds it only for code that does.
$dir = sys_get_temp_dir() . '/warpkit-rtf-' . getmypid();
mkdir($dir);
file_put_contents("$dir/show.php", '<?php return [$GLOBALS["_SERVER"]["REQUEST_TIME"] ?? null, $GLOBALS["_SERVER"]["REQUEST_TIME_FLOAT"] ?? null];');
file_put_contents("$dir/named.php", '<?php return [$_SERVER["REQUEST_TIME"], $_SERVER["REQUEST_TIME_FLOAT"]];');
$show = function (string $what) use ($dir) {
    [$t, $f] = include "$dir/named.php";
    printf("%-30s %s %s\n", $what, var_export($t, true), var_export($f, true));
};
warpkit_freeze(DateTime::createFromFormat('U.u', '1330837567.250000'));
$show('freeze, first named later:');
warpkit_travel(DateTime::createFromFormat('U.u', '1500000000.500000'));
$show('travel:');
warpkit_freeze(7);
warpkit_scale(0);
$show('scale of a frozen clock:');

warpkit_return();
[$t, $f] = include "$dir/show.php";
echo 'return puts back both: ', var_export(is_int($t) && is_float($f) && $t === (int) $f && $t > 1600000000, true), "\n";
unlink("$dir/show.php");
unlink("$dir/named.php");
rmdir($dir);
?>
--EXPECT--
freeze, first named later:     1330837567 1330837567.25
travel:                        1500000000 1500000000.5
scale of a frozen clock:       7 7.0
return puts back both: true
