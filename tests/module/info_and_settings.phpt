--TEST--
Module information page, version, function list and settings at system level only
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['xdebug_develop' => false]); ?>
--FILE--
<?php
var_dump(phpversion('warpkit'));
(new ReflectionExtension('warpkit'))->info();

foreach (['warpkit.func_override', 'warpkit.sync_request_time', 'warpkit.shared_clock', 'warpkit.shared_clock_owner', 'warpkit.shared_clock_control', 'warpkit.request_clock_key', 'warpkit.request_clock', 'warpkit.request_clock_max_lifetime'] as $key) {
    $before = ini_get($key);
    $refused = ini_set($key, '0');
    printf("%s=%s ini_set=%s after=%s access=%d\n", $key, $before, var_export($refused, true),
        ini_get($key), ini_get_all('warpkit')[$key]['access']);
}

// The module's own functions, then the originals it keeps callable (unixtojd's only where
// ext/calendar is loaded, socket_select's where ext/sockets is). Each host function stays listed once, under its own extension.
$funcs = get_extension_funcs('warpkit');
echo implode(' ', preg_grep('/^warpkit_orig_/', $funcs, PREG_GREP_INVERT)), "\n";
echo implode(' ', preg_grep('/^warpkit_orig_(?!unixtojd|easter|socket_select|intl|datefmt)/', $funcs)), "\n";
var_dump(in_array('warpkit_orig_unixtojd', $funcs) === function_exists('unixtojd'),
    in_array('warpkit_orig_easter_date', $funcs) === function_exists('easter_date'));
$mock_sleep = ini_get_all('warpkit')['warpkit.mock_sleep'];
echo 'warpkit.mock_sleep: ', $mock_sleep['global_value'], ', changeable by scripts: ', var_export($mock_sleep['access'] === INI_ALL, true), "\n";
foreach (['date', 'time', 'microtime', 'date_create'] as $f) {
    $module = (new ReflectionFunction($f))->getExtensionName();
    echo "$f: $module, listed ", count(array_keys(get_extension_funcs($module), $f)), "\n";
}
echo implode(' ', array_filter(get_declared_classes(), function ($c) { return stripos($c, 'warpkit') === 0; })), "\n";
?>
--EXPECTF--
string(6) "1.2.10"

warpkit

warpkit => enabled
Version => 1.2.10
Thread safety => %s
Host functions and methods substituted => %d of the %d this host has
Clock imports redirected => %s
Not following the mock clock => none
Database clocks (warpkit.mock_database) => none loaded

Directive => Local Value => Master Value
warpkit.func_override => 1 => 1
warpkit.sync_request_time => 1 => 1
warpkit.mock_sleep => Off => Off
warpkit.mock_select => Off => Off
warpkit.mock_database => Off => Off
warpkit.shared_clock => no value => no value
warpkit.shared_clock_owner => no value => no value
warpkit.shared_clock_control => Off => Off
warpkit.shared_clock_header => Off => Off
warpkit.request_clock_key => no value => no value
warpkit.request_clock => On => On
warpkit.request_clock_max_lifetime => 3600 => 3600
warpkit.func_override=1 ini_set=false after=1 access=4
warpkit.sync_request_time=1 ini_set=false after=1 access=4
warpkit.shared_clock= ini_set=false after= access=4
warpkit.shared_clock_owner= ini_set=false after= access=4
warpkit.shared_clock_control=0 ini_set=false after=0 access=4
warpkit.request_clock_key= ini_set=false after= access=4
warpkit.request_clock=1 ini_set=false after=1 access=4
warpkit.request_clock_max_lifetime=3600 ini_set=false after=3600 access=4
warpkit_freeze warpkit_travel warpkit_scale warpkit_return warpkit_time warpkit_mktime warpkit_gmmktime warpkit_date warpkit_gmdate warpkit_idate warpkit_getdate warpkit_localtime warpkit_strtotime warpkit_strftime warpkit_gmstrftime warpkit_microtime warpkit_gettimeofday warpkit_unixtojd warpkit_date_create warpkit_date_create_from_format warpkit_date_create_immutable warpkit_date_create_immutable_from_format warpkit_shift warpkit_run_frozen warpkit_run_travelling warpkit_state warpkit_request_clock_token warpkit_speed warpkit_tick warpkit_shared_freeze warpkit_shared_travel warpkit_shared_scale warpkit_shared_return warpkit_shared_state
warpkit_orig_time warpkit_orig_mktime warpkit_orig_gmmktime warpkit_orig_date warpkit_orig_gmdate warpkit_orig_idate warpkit_orig_getdate warpkit_orig_localtime warpkit_orig_strtotime warpkit_orig_strftime warpkit_orig_gmstrftime warpkit_orig_microtime warpkit_orig_gettimeofday warpkit_orig_date_create warpkit_orig_date_create_from_format warpkit_orig_date_create_immutable warpkit_orig_date_create_immutable_from_format warpkit_orig_sleep warpkit_orig_usleep warpkit_orig_time_nanosleep warpkit_orig_time_sleep_until warpkit_orig_hrtime warpkit_orig_stream_select warpkit_orig_setcookie warpkit_orig_setrawcookie
bool(true)
bool(true)
warpkit.mock_sleep: 0, changeable by scripts: true
date: date, listed 1
time: date, listed 1
microtime: standard, listed 1
date_create: date, listed 1
Warpkit WarpkitDateTime WarpkitOrigDateTime WarpkitDateTimeImmutable WarpkitOrigDateTimeImmutable
