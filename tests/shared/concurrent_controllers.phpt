--TEST--
Shared clock: two controllers writing 1000 times each while a follower reads; every read is a written state, whole, and no write is lost
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$dir = shared_folder();
$file = "$dir/clock";
// Writer $id freezes at second $id * 100000 + $i with $i microseconds: a mix of two states shows.
$writer = function (int $id) use ($file, $dir) {
    return shared_child_start($file, '<?php
while (!file_exists("' . $dir . '/go")) usleep(1000);
$failed = 0;
for ($i = 0; $i < 1000; $i++) {
    usleep(300);
    $at = DateTime::createFromFormat("U.u", sprintf("%d.%06d", ' . $id . ' * 100000 + $i, $i));
    $failed += !warpkit_shared_freeze($at, "' . $file . '");
}
echo "writer ' . $id . ' failed $failed\n";');
};
$follower = shared_child_start($file, '<?php
$seen = []; $torn = 0;
touch("' . $dir . '/go");
$until = (new WarpkitOrigDateTime())->format("U.u") + 2.5;
while ((new WarpkitOrigDateTime())->format("U.u") < $until) {
    $now = new DateTime();
    $sec = (int) $now->format("U"); $usec = (int) $now->format("u");
    if ($sec < 1000000) {
        $torn += $sec % 100000 !== $usec;
        $seen[intdiv($sec, 100000)] = true;
    }
}
ksort($seen);
echo "follower saw writers ", implode(" ", array_keys($seen)), ", torn $torn\n";');
$a = $writer(1);
$b = $writer(2);
echo shared_child_finish($a), shared_child_finish($b), shared_child_finish($follower);
$state = warpkit_shared_state($file);
echo "generation {$state['generation']}, last write whole: ", var_export($state['sec'] % 100000 === $state['usec'] && $state['usec'] === 999, true), "\n";
?>
--EXPECT--
writer 1 failed 0
writer 2 failed 0
follower saw writers 1 2, torn 0
generation 2000, last write whole: true
