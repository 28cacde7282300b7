--TEST--
Shared clock: REQUEST_TIME from the shared instant at the request's start, not rewritten by later moves
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$file = shared_folder() . '/clock';
warpkit_shared_freeze(new DateTimeImmutable('2012-03-04 05:06:07.250000 UTC'), $file);
$child = '<?php
function show($label) {
    printf("%-22s REQUEST_TIME %d FLOAT %.2f time %d\n", $label, $_SERVER["REQUEST_TIME"], $_SERVER["REQUEST_TIME_FLOAT"], time());
}
show("at the start");
warpkit_shared_freeze(1500000000, "' . $file . '");
show("shared moved");
warpkit_freeze(1000000000);
show("own freeze");
warpkit_return();
show("own return");
warpkit_shared_return("' . $file . '");
$real = (new WarpkitOrigDateTime())->getTimestamp();
echo "shared real: time() is real ", var_export(abs(time() - $real) <= 1, true), ", REQUEST_TIME kept ", var_export($_SERVER["REQUEST_TIME"] === 1330837567, true), "\n";
';
echo shared_child($file, $child);
echo "-- sync_request_time=0\n";
warpkit_shared_freeze(1330837567, $file);
echo shared_child($file, '<?php $real = (new WarpkitOrigDateTime())->getTimestamp();
var_dump(abs($_SERVER["REQUEST_TIME"] - $real) <= 1, time());', ['warpkit.sync_request_time=0']);
?>
--EXPECT--
at the start           REQUEST_TIME 1330837567 FLOAT 1330837567.25 time 1330837567
shared moved           REQUEST_TIME 1330837567 FLOAT 1330837567.25 time 1500000000
own freeze             REQUEST_TIME 1000000000 FLOAT 1000000000.00 time 1000000000
own return             REQUEST_TIME 1330837567 FLOAT 1330837567.25 time 1500000000
shared real: time() is real true, REQUEST_TIME kept true
-- sync_request_time=0
bool(true)
int(1330837567)
