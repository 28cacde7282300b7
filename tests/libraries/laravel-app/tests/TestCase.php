<?php

declare(strict_types=1);

namespace Tests;

use Illuminate\Database\Schema\Blueprint;
use Illuminate\Foundation\Testing\TestCase as LaravelTestCase;
use Illuminate\Support\Facades\Schema;
use Warpkit\PHPUnit\Laravel\InteractsWithWarpkit;

abstract class TestCase extends LaravelTestCase
{
    use InteractsWithWarpkit;

    public function createApplication()
    {
        $app = require __DIR__ . '/../bootstrap/app.php';
        $app->make(\Illuminate\Contracts\Console\Kernel::class)->bootstrap();
        return $app;
    }

    protected function setUp(): void
    {
        parent::setUp();
        // An error shows as itself: the application has no views to render it with.
        $this->withoutExceptionHandling();
        // A fresh :memory: database per test: the table the application uses.
        Schema::create('orders', function (Blueprint $table): void {
            $table->id();
            $table->string('label')->nullable();
            $table->timestamp('shipped_at')->nullable();
            $table->timestamps();
        });
    }
}
