--TEST--
warpkit_shift() with a text: an ISO duration (white space around it allowed) is added as DateInterval reads it, any other text goes to modify(), those starting with "P" included; each lands where the host's own reading does
--SKIPIF--
<?php require __DIR__ . '/../skipif.inc'; ?>
--INI--
date.timezone=Europe/Berlin
--FILE--
<?php
// Saturday 2024-03-30 12:00 in Berlin, the day before the clocks go forward: a day on is 23 hours.
const FROM = 1711796400;
// The host's own reading of the text, from a date at FROM in the default time zone; false where
// it refuses it.
function host_reading(string $text, string $reading)
{
    $from = (new DateTimeImmutable('@' . FROM))->setTimezone(new DateTimeZone(date_default_timezone_get()));
    try {
        $to = $reading === 'interval' ? $from->add(new DateInterval($text)) : @$from->modify($text);
    } catch (Exception $e) {
        return false;
    }
    return $to === false ? false : $to->format('U.u');
}
$cases = [
    'Previous Monday' => 'modify',
    'Previous day' => 'modify',
    'previous day' => 'modify',
    'Pacific/Auckland' => 'modify',
    'PST' => 'modify',
    'P1X' => 'modify',
    'P1.5D' => 'modify',
    'P1DT' => 'modify',
    'PT' => 'modify',
    'p1d' => 'modify',
    'P1D' => 'interval',
    'P1D ' => 'interval',
    ' P1D' => 'interval',
    "\tPT90S\n" => 'interval',
    'P1W2D' => 'interval',
    'P1Y2M3DT4H5M6S' => 'interval',
    'P0001-02-03T04:05:06' => 'interval',
];
foreach ($cases as $text => $reading) {
    warpkit_freeze(FROM);
    $ok = @warpkit_shift($text);
    $s = warpkit_state();
    $ours = sprintf('%d.%06d', $s['timestamp'], $s['microseconds']);
    $host = host_reading($text, $reading);
    if ($host === false) {
        $verdict = $ok === false && $ours === FROM . '.000000' ? "refused, as $reading() refuses it" : "MOVED to $ours, the host refuses it";
    } else {
        $verdict = $ok === true && $ours === $host
            ? sprintf('as %s reads it (%+d s)', $reading === 'interval' ? 'DateInterval' : 'modify()', $host - FROM)
            : 'AT ' . var_export($ok, true) . " $ours, the host at $host";
    }
    printf("%-24s %s\n", var_export($text, true), $verdict);
}
?>
--EXPECTF--
'Previous Monday'        as modify() reads it (-%d s)
'Previous day'           as modify() reads it (-86400 s)
'previous day'           as modify() reads it (-86400 s)
'Pacific/Auckland'       as modify() reads it (+0 s)
'PST'                    as modify() reads it (+0 s)
'P1X'                    as modify() reads it (%s s)
'P1.5D'                  as modify() reads it (%s s)
'P1DT'                   refused, as modify() refuses it
'PT'                     refused, as modify() refuses it
'p1d'                    refused, as modify() refuses it
'P1D'                    as DateInterval reads it (+82800 s)
'P1D '                   as DateInterval reads it (+82800 s)
' P1D'                   as DateInterval reads it (+82800 s)
'	PT90S
'                as DateInterval reads it (+90 s)
'P1W2D'                  as DateInterval reads it (+%d s)
'P1Y2M3DT4H5M6S'         as DateInterval reads it (+%d s)
'P0001-02-03T04:05:06'   as DateInterval reads it (+%d s)
