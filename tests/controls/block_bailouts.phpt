--TEST--
Every way out of a block that ends the request (exit(), exhausted memory, a compile error, an uncaught exception, from a nested block too) puts back the whole state before it: mode, instant, speed, tick, REQUEST_TIME, and hrtime() goes on from the block's value, the block's instant before or after the clock's
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'func_override' => '1', 'xdebug_develop' => false]); ?>
--FILE--
<?php
require __DIR__ . '/../child.inc';
$ways = [
    'exit()' => 'exit(0);',
    'memory exhausted' => '$a = str_repeat("x", 64 << 20);',
    'compile error' => 'eval("function twice() {} function twice() {}");',
    'uncaught exception' => 'throw new RuntimeException("out");',
    'exit() two blocks deep' => 'warpkit_run_travelling(5, function () { sleep(7); $GLOBALS["last"] = hrtime(true); exit(0); });',
];
$code = '<?php
[$way, $outer, $inner] = [WAY, OUTER, INNER];
warpkit_speed(2.5);
warpkit_freeze($outer);
warpkit_tick(0.5);
$before = [warpkit_state(), $_SERVER["REQUEST_TIME"], $_SERVER["REQUEST_TIME_FLOAT"]];
$GLOBALS["last"] = null;
register_shutdown_function(function () use ($before) {
    $gap = hrtime(true) - $GLOBALS["last"];
    $now = [warpkit_state(), $_SERVER["REQUEST_TIME"], $_SERVER["REQUEST_TIME_FLOAT"]];
    echo $now === $before ? "state as before" : "STATE " . var_export($now, true), ", hrtime() ",
        $gap >= 0 && $gap < 1e9 ? "goes on" : "JUMPED BY " . round($gap / 1e9) . " s", "\n";
});
warpkit_run_frozen($inner, function () use ($way) {
    sleep(100000);
    $GLOBALS["last"] = hrtime(true);
    eval($way);
});
';
foreach ([[100, 2000000000], [2000000000, 100]] as [$outer, $inner]) {
    echo "-- the clock at $outer, the block at $inner\n";
    foreach ($ways as $label => $way) {
        $out = warpkit_run_child(strtr($code, ['WAY' => var_export($way, true), 'OUTER' => $outer, 'INNER' => $inner]),
            ['warpkit.mock_sleep=1', 'memory_limit=32M', 'display_errors=0', 'log_errors=0', 'date.timezone=UTC']);
        printf("%-24s %s\n", $label, trim($out));
    }
}
?>
--EXPECT--
-- the clock at 100, the block at 2000000000
exit()                   state as before, hrtime() goes on
memory exhausted         state as before, hrtime() goes on
compile error            state as before, hrtime() goes on
uncaught exception       state as before, hrtime() goes on
exit() two blocks deep   state as before, hrtime() goes on
-- the clock at 2000000000, the block at 100
exit()                   state as before, hrtime() goes on
memory exhausted         state as before, hrtime() goes on
compile error            state as before, hrtime() goes on
uncaught exception       state as before, hrtime() goes on
exit() two blocks deep   state as before, hrtime() goes on
