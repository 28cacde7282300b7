--TEST--
Laravel's query builder and Eloquent on MariaDB (pdo_mysql): useCurrent() and useCurrentOnUpdate() columns, a raw NOW() in a where clause and Eloquent's own timestamps all read the frozen and travelling clock, and the real one after return
--SKIPIF--
<?php
require __DIR__ . '/../skipif.inc';
require __DIR__ . '/database.inc';
db_require(['pdo_mysql', 'mbstring'], true);
if (!stream_resolve_include_path('Illuminate/Database/autoload.php')) {
    die("skip needs Debian's Laravel (Illuminate/Database on the include path)");
}
?>
--INI--
date.timezone=UTC
warpkit.mock_database=1
include_path=.:/usr/share/php
--FILE--
<?php
require __DIR__ . '/database.inc';
require 'Illuminate/Database/autoload.php';
use Illuminate\Database\Capsule\Manager as Capsule;
use Illuminate\Database\Eloquent\Model;
use Illuminate\Database\Schema\Blueprint;

db_pdo();  // the test's database
$capsule = new Capsule();
$capsule->addConnection(['driver' => 'mariadb', 'unix_socket' => getenv('WARPKIT_MYSQL_SOCKET'),
    'database' => db_name(), 'username' => 'root', 'password' => '', 'timezone' => '+00:00']);
$capsule->setAsGlobal();
$capsule->bootEloquent();
$schema = Capsule::schema();
$schema->dropIfExists('tokens');
$schema->create('tokens', function (Blueprint $table) {
    $table->id();
    $table->string('name');
    $table->timestamp('issued', 6)->useCurrent();
    $table->timestamp('touched', 6)->useCurrent()->useCurrentOnUpdate();
    $table->timestamp('expires_at')->nullable();
    $table->timestamps();
});
class Token extends Model
{
    protected $guarded = [];
}

warpkit_freeze(new DateTimeImmutable('2030-01-01 00:00:00.25'));
Capsule::table('tokens')->insert(['name' => 'builder', 'expires_at' => '2030-01-02 00:00:00']);
Token::create(['name' => 'eloquent', 'expires_at' => '2030-01-01 12:00:00']);
warpkit_shift('+1 day');
Token::where('name', 'eloquent')->first()->update(['name' => 'eloquent, renamed']);
$expired = Capsule::table('tokens')->where('expires_at', '<', Capsule::raw('NOW()'))->pluck('name')->all();
echo 'expired a day later: ', implode(', ', $expired), "\n";
foreach (Token::orderBy('id')->get() as $t) {
    echo "$t->name: issued {$t->getRawOriginal('issued')}, touched {$t->getRawOriginal('touched')}, created $t->created_at, updated $t->updated_at\n";
}
warpkit_travel(new DateTimeImmutable('2031-06-01 00:00:00'));
$now = Capsule::selectOne('SELECT NOW(6) AS now')->now;
echo 'travelling: ', strtotime("$now UTC") - strtotime('2031-06-01 00:00:00 UTC') <= 2 ? 'from 2031-06-01 on' : $now, "\n";
warpkit_return();
echo 'returned: ', db_is_real(Capsule::selectOne('SELECT NOW() AS now')->now) ? 'real' : 'mocked', "\n";
?>
--EXPECT--
expired a day later: eloquent, renamed
builder: issued 2030-01-01 00:00:00.250000, touched 2030-01-01 00:00:00.250000, created , updated 
eloquent, renamed: issued 2030-01-01 00:00:00.250000, touched 2030-01-02 00:00:00.250000, created 2030-01-01 00:00:00, updated 2030-01-02 00:00:00
travelling: from 2031-06-01 on
returned: real
