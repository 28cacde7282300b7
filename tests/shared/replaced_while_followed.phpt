--TEST--
Shared clock: a file truncated, rewritten, replaced and removed while a loop follows it; every read is real or a state written, whole
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]); ?>
--FILE--
<?php
require __DIR__ . '/shared.inc';
$dir = shared_folder();
$file = "$dir/clock";
// The follower loops for a while; each read is real, or an instant whose microseconds repeat
// its second's last digits, as every state written here has them.
$child = shared_child_start($file, '<?php
$until = (new WarpkitOrigDateTime())->getTimestamp() + 3;
$bad = 0; $reads = 0; $mocked = 0;
while (($real = new WarpkitOrigDateTime())->getTimestamp() < $until) {
    $now = new DateTime();
    $sec = (int) $now->format("U"); $usec = (int) $now->format("u");
    $reads++;
    if (abs($sec - $real->getTimestamp()) <= 1) continue;
    $mocked++;
    if ($sec % 1000 !== $usec) { $bad++; echo "torn: $sec.$usec\n"; }
}
echo "reads ", $reads > 1000 ? "many" : $reads, ", mocked ", $mocked > 0 ? "some" : "none", ", torn $bad\n";
');
$record = function (int $i) use ($dir) {
    warpkit_shared_freeze(DateTime::createFromFormat('U.u', sprintf('%d.%06d', 1330837000 + $i, $i)), "$dir/other");
    return file_get_contents("$dir/other");
};
$start = microtime(true);
for ($i = 0; microtime(true) - $start < 2.5; $i = ($i + 1) % 1000) {
    switch ($i % 6) {
        case 0: @unlink($file); warpkit_shared_freeze(DateTime::createFromFormat('U.u', sprintf('%d.%06d', 1330837000 + $i, $i)), $file); break;
        case 1: $h = fopen($file, 'r+'); ftruncate($h, 40); fclose($h); break;        // truncated in place
        case 2: file_put_contents($file, $record($i)); break;                         // rewritten in place
        case 3: rename("$dir/other", $file); break;                                   // replaced
        case 4: unlink($file); break;                                                 // removed
        case 5: file_put_contents($file, str_repeat('x', 96)); break;                 // garbage
    }
    usleep(500);
}
$out = shared_child_finish($child);
echo preg_replace('/^warpkit: the shared clock file \S+ (.*); the real clock is used\.$/m', 'warning: $1', $out);
?>
--EXPECTREGEX--
^(warning: (is damaged or truncated|is not a state file)[^\n]*\n){0,2}reads many, mocked some, torn 0(\nwarning: (is damaged or truncated|is not a state file)[^\n]*){0,2}$
