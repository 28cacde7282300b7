--TEST--
README.md names every setting the module registers (a row of its settings table) and every function of the module and its stubs, itself or in docs/functions.md, which it links
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--FILE--
<?php
$root = __DIR__ . '/../..';
$readme = file_get_contents("$root/README.md");
$functions_page = file_get_contents("$root/docs/functions.md");

// The functions: what this module registered (the originals of the host's functions this host
// has), and what the stubs declare (also the originals of ext/calendar, intl, sockets that this
// run may not load).
$functions = get_extension_funcs('warpkit');
foreach (['warpkit.stub.php', 'warpkit_originals.stub.php'] as $stub) {
    if (!preg_match_all('/^function (\w+)\(/m', file_get_contents("$root/$stub"), $m)) {
        echo "no function read from $stub\n";
    }
    $functions = array_merge($functions, $m[1]);
}
$functions = array_unique(array_map('strtolower', $functions));
sort($functions);

$missing = [];
if (strpos($readme, '](docs/functions.md') === false) {
    $missing[] = 'README.md does not link docs/functions.md';
}
// A setting is a row of the table: "| `warpkit.name` | default | ...".
foreach (array_keys(ini_get_all('warpkit')) as $setting) {
    if (!preg_match('/^\| `' . preg_quote($setting, '/') . '` \|/m', $readme)) {
        $missing[] = "setting $setting: no row in README.md's settings table";
    }
}
// A function is its name as a word (warpkit_shared_state is not named by warpkit_shared_state_x).
foreach ($functions as $function) {
    $word = '/(?<!\w)' . preg_quote($function, '/') . '(?!\w)/i';
    if (!preg_match($word, $readme) && !preg_match($word, $functions_page)) {
        $missing[] = "function $function: named neither in README.md nor in docs/functions.md";
    }
}
echo $missing ? implode("\n", $missing) : 'every setting and function is documented', "\n";
?>
--EXPECT--
every setting and function is documented
