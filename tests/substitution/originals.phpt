--TEST--
During a request the host's functions answer from the mock clock and the originals keep their saved names
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
--FILE--
<?php
$names = ['time', 'mktime', 'gmmktime', 'date', 'gmdate', 'idate', 'getdate', 'localtime', 'strtotime',
    'strftime', 'gmstrftime', 'microtime', 'gettimeofday', 'date_create', 'date_create_from_format',
    'date_create_immutable', 'date_create_immutable_from_format'];
$missing = array_filter($names, function ($n) { return !function_exists("warpkit_orig_$n"); });
echo 'saved originals missing: ', $missing ? implode(' ', $missing) : 'none', "\n";

warpkit_freeze(0);
echo 'date: ', date('Y'), ', warpkit_orig_date: ', warpkit_orig_date('Y') === gmdate('Y', warpkit_orig_time()) ? 'real year' : 'wrong', "\n";
echo 'time: ', time(), ', warpkit_orig_time: ', abs(warpkit_orig_time() - (int) warpkit_orig_microtime(true)) <= 1 ? 'real' : 'wrong', "\n";

// The stand-ins answer to the host's names.
$r = new ReflectionFunction('date');
echo 'date() is ', $r->getName(), ' of ', $r->getExtensionName(), ', internal: ', var_export($r->isInternal(), true), "\n";
echo 'in get_extension_funcs(date): ', var_export(in_array('date', get_extension_funcs('date')), true), "\n";
echo 'errors name the host function: ';
set_error_handler(function ($n, $m) { echo $m, "\n"; return true; });
try {
    date([]);  // 7.4 warns, 8.x throws
} catch (TypeError $e) {
    echo $e->getMessage(), "\n";
}
?>
--EXPECTF--
saved originals missing: none
date: 1970, warpkit_orig_date: real year
time: 0, warpkit_orig_time: real
date() is date of date, internal: true
in get_extension_funcs(date): true
errors name the host function: date()%s
