--TEST--
IntlDateFormatter made on a mocked clock: its calendar starts at the mocked now; the two-digit-year window stays ICU's window of the real now, also when the process's first formatter is made frozen
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; warpkit_require(['func_override' => '1']);
if (!extension_loaded('intl')) die('skip needs ext/intl'); ?>
--INI--
date.timezone=UTC
--FILE--
<?php
// Nothing before this line makes a formatter: ICU fixes its window at the first one, once per process.
warpkit_freeze(strtotime('1990-06-15 12:00:00'));
$made = [
    'new IntlDateFormatter' => new IntlDateFormatter('en_US', IntlDateFormatter::SHORT, IntlDateFormatter::NONE, 'UTC', null, 'MM/dd/yy'),
    'IntlDateFormatter::create' => IntlDateFormatter::create('en_US', IntlDateFormatter::SHORT, IntlDateFormatter::NONE, 'UTC', null, 'MM/dd/yy'),
    'datefmt_create' => datefmt_create('en_US', IntlDateFormatter::SHORT, IntlDateFormatter::NONE, 'UTC', null, 'MM/dd/yy'),
];
$orig = warpkit_orig_datefmt_create('en_US', IntlDateFormatter::SHORT, IntlDateFormatter::NONE, 'UTC', null, 'MM/dd/yy');

// ICU's window: the 100 years from 80 years before the real now.
$start = (int) gmdate('Y', warpkit_orig_time()) - 80;
$forty = $start - $start % 100 + 40;
$forty += $forty < $start ? 100 : 0;
foreach ($made as $how => $f) {
    $year = $f->getCalendarObject()->get(IntlCalendar::FIELD_YEAR);
    $no_year = (new IntlDateFormatter('en_US', 0, 0, 'UTC', null, 'MM/dd'))->localtime('03/04')['tm_year'] + 1900;
    $parsed = (int) gmdate('Y', (int) $f->parse('03/04/40'));
    printf("%s: calendar year %d, a text without a year %d, '40' is %s\n", $how, $year, $no_year,
        $parsed === $forty ? "the real window's" : $parsed);
}
printf("warpkit_orig_datefmt_create: calendar year %s\n",
    $orig->getCalendarObject()->get(IntlCalendar::FIELD_YEAR) === (int) gmdate('Y', warpkit_orig_time()) ? 'real' : 'mocked');
warpkit_return();
$later = new IntlDateFormatter('en_US', 0, 0, 'UTC', null, 'MM/dd/yy');
echo "on the real clock, '40' is ", (int) gmdate('Y', (int) $later->parse('03/04/40')) === $forty ? "the real window's" : 'another', "\n";
?>
--EXPECT--
new IntlDateFormatter: calendar year 1990, a text without a year 1990, '40' is the real window's
IntlDateFormatter::create: calendar year 1990, a text without a year 1990, '40' is the real window's
datefmt_create: calendar year 1990, a text without a year 1990, '40' is the real window's
warpkit_orig_datefmt_create: calendar year real
on the real clock, '40' is the real window's
