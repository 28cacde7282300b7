// A browser test as a suite would write it: headless Chromium, driven by Playwright, loads a page
// that php-fpm serves, the test moves the server's clock with bin/warpkit-clock, reloads and sees
// the moved date; Playwright's own clock mocks the browser's side, so the whole stack shows one
// instant. Run by scripts/shared-clock-tests.sh:
//
//   PLAYWRIGHT_CORE=DIR CHROMIUM=PATH WARPKIT_CLOCK=bin/warpkit-clock WARPKIT_CLOCK_FILE=FILE \
//   PHP='php -d extension=...' node browser.cjs URL
//
// URL is tests/servers/shared/page.php?show=1: <time id=server> the server's now, <span id=stamp> it as
// seconds.micro, <time id=browser> the browser's new Date().
'use strict';

const { execFileSync } = require('child_process');
const launch = require('../chromium.cjs');

const url = process.argv[2];
let failures = 0;
function check(ok, what) {
    console.log(`${ok ? 'ok' : 'FAIL'} browser: ${what}`);
    if (!ok) failures++;
}

// The server's clock, moved as a test would: the command, from this process.
function clock(...args) {
    return execFileSync(process.env.WARPKIT_CLOCK, ['--file', process.env.WARPKIT_CLOCK_FILE, ...args],
        { encoding: 'utf8' }).trim();
}

async function shown(page) {
    await page.reload();
    return {
        server: await page.textContent('#server'),
        stamp: parseFloat(await page.textContent('#stamp')),
        browser: await page.textContent('#browser'),
    };
}

(async () => {
    const browser = await launch();
    try {
        const page = await browser.newPage();
        await page.goto(url);
        let t0 = Date.now() / 1000;
        let s = await shown(page);
        let t1 = Date.now() / 1000;
        check(s.stamp >= t0 - 1 && s.stamp <= t1 + 1, `the real clock first: ${s.server}`);

        clock('freeze', '@1330837567.25');
        s = await shown(page);
        check(s.server === '2012-03-04T05:06:07.250000+00:00', `frozen by the command, after a reload: ${s.server}`);
        s = await shown(page);
        check(s.server === '2012-03-04T05:06:07.250000+00:00', `still frozen at the next load: ${s.server}`);

        t0 = Date.now() / 1000;
        clock('travel', '2031-05-06 07:08:09');
        s = await shown(page);
        t1 = Date.now() / 1000;
        const from = Date.UTC(2031, 4, 6, 7, 8, 9) / 1000;
        check(s.stamp >= from && s.stamp <= from + (t1 - t0) + 1, `travelling from 2031-05-06 07:08:09: ${s.server}`);

        // The whole stack at one instant: the server's clock by the command, the browser's by
        // Playwright's clock, set before the page loads.
        clock('freeze', '2031-05-06 07:08:09');
        await page.clock.setFixedTime(new Date('2031-05-06T07:08:09Z'));
        s = await shown(page);
        check(s.server === '2031-05-06T07:08:09.000000+00:00' && s.browser === '2031-05-06T07:08:09.000Z',
            `server and browser frozen together: server ${s.server}, browser ${s.browser}`);

        clock('return');
        t0 = Date.now() / 1000;
        s = await shown(page);
        t1 = Date.now() / 1000;
        check(s.stamp >= t0 - 1 && s.stamp <= t1 + 1, `back on the real clock after return: ${s.server}`);
        check(/^followed real/.test(clock('show')), `the command shows: ${clock('show')}`);
    } finally {
        try { clock('return'); } catch (e) { /* reported above */ }
        await browser.close();
    }
    process.exit(failures ? 1 : 0);
})().catch((e) => {
    console.log(`FAIL browser: ${e.stack || e}`);
    process.exit(1);
});
