--TEST--
php --ri warpkit tells the engine's thread safety, how many host functions follow the mock clock, which objects' clock imports were redirected and what does not follow; func_override=0 substitutes nothing
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true]);  // proc_open for the child engine ?>
--FILE--
<?php
require __DIR__ . '/../child.inc';

function info_page(array $ini): array
{
    $cmd = [PHP_BINARY, '-n'];
    foreach (array_merge(warpkit_engine_ini(), $ini) as $setting) {
        array_push($cmd, '-d', $setting);
    }
    array_push($cmd, '--ri', 'warpkit');
    $lines = [];
    foreach (explode("\n", (string) shell_exec(implode(' ', array_map('escapeshellarg', $cmd)) . ' 2>&1')) as $line) {
        if (strpos($line, ' => ') !== false) {
            [$key, $value] = explode(' => ', $line, 2);
            $lines[$key] = $value;
        }
    }
    return $lines;
}

$zts = PHP_ZTS ? 'enabled' : 'disabled';
foreach (['1', '0'] as $override) {
    $page = info_page(["warpkit.func_override=$override"]);
    echo "warpkit.func_override=$override\n";
    echo "  thread safety as the engine says: ", var_export(($page['Thread safety'] ?? '') === $zts, true), "\n";
    preg_match('/^(\d+) of the (\d+) this host has$/', $page['Host functions and methods substituted'] ?? '', $m);
    echo "  substituted: ", $m ? ($m[1] === ($override === '1' ? $m[2] : '0') ? ($override === '1' ? 'all' : 'none') : $m[0]) : 'missing', "\n";
    $redirected = $page['Clock imports redirected'] ?? '';
    echo "  the engine's own clock imports: ", preg_match('/(^|, )[^,]* ?\(?the engine\)?: [1-9]\d*(,|$)/', $redirected) ? 'redirected' : $redirected, "\n";
    // A shared calendar or intl module reads the clock in an object of its own (intl in ICU's).
    if (in_array('extension=calendar', warpkit_suite_ini(), true)) {
        echo "  calendar.so: ", preg_match('/(^|, )calendar\.so: [1-9]/', $redirected) ? 'redirected' : $redirected, "\n";
    }
    if (extension_loaded('intl')) {
        echo "  ICU: ", preg_match('/(^|, )libicu\w*\.so[.\d]*: [1-9]/', $redirected) ? 'redirected' : $redirected, "\n";
    }
    echo "  not following the mock clock: ", $page['Not following the mock clock'] ?? 'missing', "\n";
    echo "  settings listed: ", var_export(isset($page['warpkit.func_override'], $page['warpkit.sync_request_time'], $page['warpkit.mock_sleep']), true), "\n";
}
?>
--EXPECTF--
warpkit.func_override=1
  thread safety as the engine says: true
  substituted: all
  the engine's own clock imports: redirected
%A  not following the mock clock: none
  settings listed: true
warpkit.func_override=0
  thread safety as the engine says: true
  substituted: none
  the engine's own clock imports: redirected
%A  not following the mock clock: none
  settings listed: true
