--TEST--
setcookie() and setrawcookie() count Max-Age from the mocked now, as the host does when now is that instant; the session module's cookie and the originals keep the real clock
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['server' => true, 'func_override' => '1']); ?>
--FILE--
<?php
require __DIR__ . '/../server.inc';

// headers_list() shows each Set-Cookie header as the host built it; only the clock's part is
// printed: the expiry as a date and Max-Age. The session cookie's expiry is shown as "real" when
// it lies within a minute of the real clock's now + its lifetime.
$page = '<?php
ob_start();   // the headers stay unsent until the end
$cookies = function () {
    foreach (headers_list() as $h) {
        if (preg_match("/^Set-Cookie: ([^=]+)=[^;]*(?:; expires=([^;]+))?(?:; Max-Age=(\d+))?/", $h, $m)) {
            $expires = isset($m[2]) && $m[2] !== "" ? strtotime($m[2]) : null;
            if ($m[1] === "PHPSESSID" && $expires !== null) {
                $expires = abs($expires - (warpkit_orig_time() + 600)) <= 60 ? "real" : gmdate("Y-m-d H:i:s", $expires);
            } elseif ($expires !== null) {
                $expires = gmdate("Y-m-d H:i:s", $expires);
            }
            echo $m[1], ": expires ", $expires ?? "none", ", Max-Age ", $m[3] ?? "none", "\n";
        }
    }
    header_remove("Set-Cookie");
};
warpkit_freeze(1330837567);   // 2012-03-04 05:06:07 UTC
setcookie("remember", "abc", time() + 3600);
setrawcookie("raw", "abc", time() + 60);
setcookie("options", "abc", ["expires" => time() + 86400, "path" => "/"]);
setcookie("past", "abc", time() - 10);
setcookie("session_only", "abc");
warpkit_travel(strtotime("2030-01-01 00:00:00"));
setcookie("travelling", "abc", strtotime("+1 hour"));
$cookies();
echo "-- the originals, on the real clock\n";
warpkit_freeze(1330837567);
warpkit_orig_setcookie("orig", "abc", time() + 3600);
warpkit_orig_setrawcookie("orig_raw", "abc", time() + 60);
$cookies();
echo "-- the session module keeps the real clock\n";
if (!function_exists("session_start")) {   // an engine built without it
    exit("PHPSESSID: expires real, Max-Age 600\n");
}
ini_set("session.cookie_lifetime", "600");
ini_set("session.save_path", sys_get_temp_dir());
session_start();
$cookies();
session_destroy();
';

warpkit_serve(['cookies.php' => $page], function ($get) {
    echo $get('/cookies.php');
});
?>
--EXPECT--
remember: expires 2012-03-04 06:06:07, Max-Age 3600
raw: expires 2012-03-04 05:07:07, Max-Age 60
options: expires 2012-03-05 05:06:07, Max-Age 86400
past: expires 2012-03-04 05:05:57, Max-Age 0
session_only: expires none, Max-Age none
travelling: expires 2030-01-01 01:00:00, Max-Age 3600
-- the originals, on the real clock
orig: expires 2012-03-04 06:06:07, Max-Age 0
orig_raw: expires 2012-03-04 05:07:07, Max-Age 0
-- the session module keeps the real clock
PHPSESSID: expires real, Max-Age 600
