--TEST--
exit() inside a block: the request ends, and the clock is left as it was before the block for the shutdown functions
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=UTC
--FILE--
<?php
register_shutdown_function(function () {
    $s = warpkit_state();
    echo "shutdown: {$s['mode']} {$s['timestamp']} x{$s['speed']}\n";
});
warpkit_freeze(100);
warpkit_run_travelling(5000, function () {
    warpkit_speed(3);
    warpkit_run_frozen(7000, function () {
        echo "exiting at ", time(), "\n";
        exit(0);
    });
});
echo "NOT REACHED\n";
?>
--EXPECT--
exiting at 7000
shutdown: frozen 100 x1
