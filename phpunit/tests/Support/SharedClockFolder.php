<?php

declare(strict_types=1);

namespace Warpkit\PHPUnit\Tests\Support;

/**
 * A folder for a shared clock file that followers trust: made by this user with mode 0700, in a
 * chain of folders up to / that only root or this user owns and no one else may write. Not under
 * /tmp or /var/tmp: followers refuse a file whose folder, or any folder above it, a group or others
 * may write, sticky or not.
 */
final class SharedClockFolder
{
    /** The variable that hands a fixture run the state file the test named (tests/bootstrap.php). */
    public const ENV = 'WARPKIT_PHPUNIT_SHARED_FILE';

    /** A new folder under /run, else the home folder, else the checkout; null where none is trusted. */
    public static function create(): ?string
    {
        $home = getenv('HOME');
        foreach (['/run', is_string($home) ? $home : '', dirname(__DIR__, 2)] as $parent) {
            if ($parent === '' || !is_dir($parent) || !is_writable($parent)) {
                continue;
            }
            $folder = $parent . '/warpkit-phpunit-' . bin2hex(random_bytes(4));
            if (!@mkdir($folder, 0700)) {
                continue;
            }
            // The new folder's owner is this process's user, which the chain may also have.
            if (self::chainTrusted($folder, (int) fileowner($folder))) {
                return $folder;
            }
            rmdir($folder);
        }
        return null;
    }

    /** Removes the folder and what the module left in it (the state file, its lock). */
    public static function remove(string $folder): void
    {
        foreach (scandir($folder) ?: [] as $entry) {
            if ($entry !== '.' && $entry !== '..') {
                unlink("$folder/$entry");
            }
        }
        rmdir($folder);
    }

    private static function chainTrusted(string $folder, int $user): bool
    {
        $path = realpath($folder);
        if ($path === false) {
            return false;
        }
        while (true) {
            $stat = stat($path);
            if ($stat === false || !in_array($stat['uid'], [0, $user], true) || ($stat['mode'] & 0022) !== 0) {
                return false;
            }
            if ($path === '/') {
                return true;
            }
            $path = dirname($path);
        }
    }
}
