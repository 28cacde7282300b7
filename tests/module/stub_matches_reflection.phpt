--TEST--
warpkit.stub.php with warpkit_originals.stub.php and the loaded module agree on every function, class and method: names, parameters, types, defaults; each declaration has a one-line doc comment
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['php' => 80000]); ?>
--FILE--
<?php
require __DIR__ . '/../child.inc';

// Describes functions, classes and methods as lines "key<TAB>description", keyed by lower-case
// name (PHP's own names are case-insensitive; parameter names are not). Run by the stub's engine
// and by the module's.
$describe = <<<'PHP'
function warpkit_describe_callable(ReflectionFunctionAbstract $f): string
{
    $params = [];
    foreach ($f->getParameters() as $p) {
        $text = ($p->hasType() ? $p->getType() . ' ' : '') . ($p->isPassedByReference() ? '&' : '')
            . ($p->isVariadic() ? '...' : '') . '$' . $p->getName();
        $constant = $p->isDefaultValueAvailable() && $p->isDefaultValueConstant()
            ? $p->getDefaultValueConstantName() : null;
        if ($p->isDefaultValueAvailable() && $constant !== 'UNKNOWN') {
            $text .= ' = ' . ($constant ?? var_export($p->getDefaultValue(), true));
        } elseif ($p->isOptional() && !$p->isVariadic()) {
            // gen_stub.php's "= UNKNOWN": optional without a default.
            $text .= ' (optional, no default)';
        }
        $params[] = $text;
    }
    // A stub marks the host's tentative return types with a tag; PHP code cannot declare one.
    $tentative = strpos((string) $f->getDocComment(), '@tentative-return-type') !== false;
    $return = $f->hasReturnType() ? ($tentative ? ': tentative ' : ': ') . $f->getReturnType()
        : ($f->hasTentativeReturnType() ? ': tentative ' . $f->getTentativeReturnType() : '');
    $flags = ($f->isDeprecated() ? ' deprecated' : '') . ($f->returnsReference() ? ' by reference' : '');
    return '(' . implode(', ', $params) . ')' . $return . $flags;
}

function warpkit_describe_method(ReflectionMethod $m): string
{
    return implode(' ', Reflection::getModifierNames($m->getModifiers())) . ' '
        . warpkit_describe_callable($m);
}

function warpkit_describe_class(ReflectionClass $c): string
{
    $parent = $c->getParentClass();
    return trim(implode(' ', Reflection::getModifierNames($c->getModifiers()))
        . ($c->isInterface() ? ' interface' : ' class') . ($parent ? ' extends ' . $parent->getName() : ''));
}
PHP;

// The stub's side: its declarations loaded into an engine without the module. A class the stub
// declares that is not the module's is a host class the module adds methods to: it is loaded
// under another name, and only its methods count.
$stub_side = "<?php\n" . $describe . <<<'PHP'

$source = '';
foreach (STUBS as $stub) {
    $source .= preg_replace('/^<\?php\s*/', "\n", file_get_contents($stub));
}
$source = "<?php\n" . $source;
$hosts = [];
preg_match_all('/^class (\w+)/m', $source, $m);
foreach ($m[1] as $class) {
    if (!in_array(strtolower($class), MODULE_CLASSES, true)) {
        $hosts["warpkit_stub_host_$class"] = $class;
        $source = preg_replace("/^class $class\\b/m", "class warpkit_stub_host_$class", $source);
    }
}
$file = tempnam(sys_get_temp_dir(), 'warpkit-stub-');
file_put_contents($file, $source);
$before = [get_declared_classes(), get_defined_functions()['user']];
require $file;
unlink($file);

// One line of text, then any @tags.
$doc = function ($r, string $what) {
    $text = preg_replace(['~^/\*\*|\*/$~', '~^[ \t]*\*~m'], '', (string) $r->getDocComment());
    $text = trim(preg_replace('/^\s*@.*$/ms', '', $text));
    if ($text === '' || strpos($text, "\n") !== false) {
        echo "doc $what\t$what has no one-line doc comment\n";
    }
};
foreach (array_diff(get_defined_functions()['user'], $before[1]) as $name) {
    $f = new ReflectionFunction($name);
    $doc($f, $f->getName());
    echo 'function ', strtolower($f->getName()), "\t", warpkit_describe_callable($f), "\n";
}
foreach (array_diff(get_declared_classes(), $before[0]) as $class) {
    $c = new ReflectionClass($class);
    $name = $hosts[$class] ?? $class;
    $doc($c, $name);
    if (!isset($hosts[$class])) {
        echo 'class ', strtolower($name), "\t", warpkit_describe_class($c), "\n";
    } elseif (!$c->getMethods()) {
        echo "doc $name\tclass $name is neither the module's nor given methods\n";
    }
    foreach ($c->getMethods() as $method) {
        if ($method->class === $class) {
            $doc($method, "$name::{$method->getName()}");
            echo 'method ', strtolower("$name::{$method->getName()}"), "\t", warpkit_describe_method($method), "\n";
        }
    }
}
PHP;

// The module's side: what it registered, in its own classes and in the host's, and which of the
// host's functions and classes are there.
$module_side = "<?php\n" . $describe . <<<'PHP'

printf("setting\t%s\n", ini_get('warpkit.func_override'));
foreach (HOST_NAMES as $name) {
    printf("host %s\t%d\n", $name, function_exists($name) || class_exists($name));
}
$ext = new ReflectionExtension('warpkit');
foreach ($ext->getFunctions() as $f) {
    echo 'function ', strtolower($f->getName()), "\t", warpkit_describe_callable($f), "\n";
    // An original's own signature: the host function it keeps (whose deprecations, 8.1's of
    // strftime() and 8.5's of __wakeup(), the copies do not carry).
    if (strpos(strtolower($f->getName()), 'warpkit_orig_') === 0) {
        echo 'host-signature function ', strtolower($f->getName()), "\t", preg_replace('/ deprecated$/', '',
            warpkit_describe_callable(new ReflectionFunction(substr($f->getName(), strlen('warpkit_orig_'))))), "\n";
    }
}
foreach (get_declared_classes() as $class) {
    $c = new ReflectionClass($class);
    if ($c->getExtensionName() === 'warpkit') {
        echo 'class ', strtolower($class), "\t", warpkit_describe_class($c), "\n";
    }
    foreach ($c->getMethods() as $method) {
        if ($method->class === $class && $method->getExtensionName() === 'warpkit') {
            echo 'method ', strtolower("$class::{$method->getName()}"), "\t", warpkit_describe_method($method), "\n";
            if (stripos($method->getName(), 'warpkit_orig_') === 0) {
                $host = new ReflectionMethod($class, substr($method->getName(), strlen('warpkit_orig_')));
                // The saved copy of a constructor is a plain method: compare what it takes and gives.
                echo 'host-signature method ', strtolower("$class::{$method->getName()}"), "\t",
                    ($host->isStatic() ? 'public static ' : 'public ')
                    . preg_replace('/ deprecated$/', '', warpkit_describe_callable($host)), "\n";
            }
        }
    }
}
PHP;

function warpkit_lines(string $out): array
{
    $lines = [];
    foreach (explode("\n", trim($out)) as $line) {
        $parts = explode("\t", $line, 2);
        if (count($parts) !== 2) {
            echo "unexpected output: $line\n";
            continue;
        }
        $lines[$parts[0]] = $parts[1];
    }
    return $lines;
}

$module_classes = array_map('strtolower', (new ReflectionExtension('warpkit'))->getClassNames());
$stub = warpkit_lines(warpkit_run_child(strtr($stub_side, [
    'STUBS' => var_export([__DIR__ . '/../../warpkit.stub.php', __DIR__ . '/../../warpkit_originals.stub.php'], true),
    'MODULE_CLASSES' => var_export($module_classes, true),
]), [], false));
foreach (preg_grep('/^doc /', array_keys($stub)) as $key) {
    echo $stub[$key], "\n";
    unset($stub[$key]);
}

// What each declaration of the stub needs to exist: the originals need warpkit.func_override=1
// and the host's function or class (unixtojd and easter_* need ext/calendar, Intl* ext/intl).
$needs = [];
foreach (array_keys($stub) as $key) {
    if (preg_match('/^function warpkit_orig_(\w+)$/', $key, $m) || preg_match('/^method (\w+)::warpkit_orig_/', $key, $m)) {
        $needs[$key] = $m[1];
    }
}
// ext/intl where the host has it as a module: its classes get originals too.
$intl = !extension_loaded('intl') && is_file(ini_get('extension_dir') . '/intl.so') ? ['extension=intl'] : [];
foreach (['1', '0'] as $setting) {
    $module = warpkit_lines(warpkit_run_child(
        str_replace('HOST_NAMES', var_export(array_values(array_unique($needs)), true), $module_side),
        array_merge($intl, ["warpkit.func_override=$setting"])));
    $override = ($module['setting'] ?? null) === '1';
    $problems = [];
    foreach ($stub as $key => $line) {
        $present = !isset($needs[$key]) || ($override && ($module["host {$needs[$key]}"] ?? '0') === '1');
        if (!$present) {
            if (isset($module[$key])) {
                $problems[] = "$key should not exist: $module[$key]";
            }
        } elseif (!isset($module[$key])) {
            $problems[] = "$key is in the stub, not in the module";
        } elseif (isset($module["host-signature $key"]) && $module[$key] !== $module["host-signature $key"]) {
            $problems[] = "$key\n  host:   {$module["host-signature $key"]}\n  module: $module[$key]";
        } elseif ($module[$key] !== $line && !(isset($needs[$key]) && PHP_VERSION_ID >= 80500)) {
            // The stub states the originals as PHP 8.0 to 8.4 declare them; 8.5 widens a few
            // (IntlCalendar::createInstance()'s $timezone is typed): there the host's own counts.
            $problems[] = "$key\n  stub:   $line\n  module: $module[$key]";
        }
    }
    foreach (array_diff_key($module, $stub) as $key => $line) {
        if ($key !== 'setting' && strpos($key, 'host ') !== 0 && strpos($key, 'host-signature ') !== 0) {
            $problems[] = "$key is in the module, not in the stub: $line";
        }
    }
    echo "warpkit.func_override=$setting: ", $problems ? "\n  " . implode("\n  ", $problems) : 'stub and module agree', "\n";
}
?>
--EXPECT--
warpkit.func_override=1: stub and module agree
warpkit.func_override=0: stub and module agree
