<?php

// Queued jobs run at once, in the request or test that dispatches them.
return [
    'default' => 'sync',
    'connections' => ['sync' => ['driver' => 'sync']],
    'failed' => ['driver' => 'null'],
];
