--TEST--
opcache.preload: preloaded date subclasses, with and without constructors of their own, and preloaded functions follow each request's clock
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['opcache' => true, 'func_override' => '1']); ?>
--INI--
date.timezone=UTC
--FILE--
<?php
require __DIR__ . '/../child.inc';
$preload = sys_get_temp_dir() . '/warpkit-preload-' . getmypid() . '.php';
$cases = [
    'a plain class' => '<?php class Foo {}',
    'subclasses and a function' => '<?php
        class PreClock extends DateTime {}
        class PreOwn extends DateTimeImmutable {
            public function __construct($t = "now", $z = null) { parent::__construct($t, $z); }
        }
        class PreFactory { public static function make() { return new DateTime(); } }
        function pre_time() { return time(); }',
];
$script = <<<'PHP'
<?php
echo 'real: ', abs(time() - warpkit_orig_time()) <= 1 ? 'yes' : 'no', "\n";
warpkit_freeze(981173106);  // 2001-02-03 04:05:06 UTC
if (class_exists('PreClock', false)) {
    echo (new PreClock('2001-02-03 04:05:06'))->format('c'), ' ', (new PreClock())->format('c'), "\n";
    echo (new PreOwn('+1 day'))->format('c'), ' ', PreFactory::make()->format('c'), ' ', pre_time(), "\n";
    echo get_class(PreClock::createFromFormat('Y', '1999')), ' ', PreClock::createFromFormat('Y', '1999')->format('c'), "\n";
}
echo time(), " done\n";
PHP;
foreach ($cases as $label => $code) {
    file_put_contents($preload, $code);
    echo "-- $label\n";
    echo warpkit_run_child($script, array_merge(warpkit_opcache_load(), ['opcache.enable=1',
        'opcache.enable_cli=1', "opcache.preload=$preload", 'opcache.preload_user=' . trim((string) shell_exec('id -un')),
        'date.timezone=UTC']));
}
unlink($preload);
?>
--EXPECTF--
-- a plain class
real: yes
981173106 done
-- subclasses and a function
real: yes
2001-02-03T04:05:06+00:00 2001-02-03T04:05:06+00:00
2001-02-04T04:05:06+00:00 2001-02-03T04:05:06+00:00 981173106
%s 1999-02-03T04:05:06+00:00
981173106 done
