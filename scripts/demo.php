<?php
// A short tour: the clock frozen, travelling and scaled, as ordinary PHP code sees it.
date_default_timezone_set('UTC');

function show(string $what)
{
    printf("%-34s time()=%-11d date()=%s  new DateTime()=%s\n", $what, time(), date('Y-m-d H:i:s'),
        (new DateTime())->format('Y-m-d H:i:s'));
}

show('real clock');

warpkit_freeze(new DateTime('2012-03-04 05:06:07'));
show('frozen at 2012-03-04 05:06:07');
usleep(1100000);
show('frozen, a second later');
echo '    tomorrow: ', date('Y-m-d H:i:s', strtotime('tomorrow')),
    ', createFromFormat(Y, 1999): ', DateTime::createFromFormat('Y', '1999')->format('Y-m-d H:i:s'),
    ', REQUEST_TIME: ', $_SERVER['REQUEST_TIME'], "\n";

warpkit_travel(strtotime('2000-01-01 00:00:00'));
show('travelled to 2000-01-01');
usleep(1100000);
show('travelling, a second later');

warpkit_scale(3600);
usleep(1000000);
show('scaled to an hour per second, 1s on');

warpkit_return();
show('returned to real time');
