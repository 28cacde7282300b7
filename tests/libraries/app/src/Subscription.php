<?php
namespace Shop;

use Carbon\CarbonImmutable;

/** A paid plan that runs for a number of days from the moment it starts. */
final class Subscription
{
    /** @var CarbonImmutable */
    private $startedAt;
    /** @var int */
    private $days;

    private function __construct(CarbonImmutable $startedAt, int $days)
    {
        $this->startedAt = $startedAt;
        $this->days = $days;
    }

    public static function start(int $days = 30): self
    {
        return new self(CarbonImmutable::now(), $days);
    }

    public function expiresAt(): CarbonImmutable
    {
        return $this->startedAt->addDays($this->days);
    }

    public function isActive(): bool
    {
        return CarbonImmutable::now()->lessThan($this->expiresAt());
    }

    public function daysLeft(): int
    {
        return $this->isActive() ? (int) ceil(CarbonImmutable::now()->floatDiffInDays($this->expiresAt())) : 0;
    }

    /** The reminder mail goes out on the morning three days before the end. */
    public function reminderDue(): bool
    {
        $reminder = $this->expiresAt()->subDays(3)->setTime(9, 0);
        return $this->isActive() && !CarbonImmutable::now()->lessThan($reminder);
    }
}
