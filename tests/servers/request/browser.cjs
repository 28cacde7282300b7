// Parallel browser tests against one server: four Chromium contexts at once, each frozen at an
// instant of its own by warpkit-playwright's one call (the token as a cookie of the origin, and
// Playwright's clock); every page, fetch() and form post of each must answer its own context's
// instant, never another's, while the others load the server too. Run by
// scripts/request-clock-tests.sh:
//
//   PLAYWRIGHT_CORE=DIR CHROMIUM=PATH WARPKIT_PLAYWRIGHT=DIR KEY_FILE=FILE node browser.cjs LABEL URL [ROUNDS]
'use strict';

const launch = require('../chromium.cjs');
const { freeze } = require(process.env.WARPKIT_PLAYWRIGHT);

const [label, url, roundsText] = process.argv.slice(2);
const rounds = parseInt(roundsText || '12', 10);
const origin = new URL(url).origin;
let failures = 0;
let answers = 0;
function fail(what) {
    failures++;
    if (failures <= 10) console.log(`  FAIL ${label}: ${what}`);
}

// The server's format of an instant in UTC, from the browser's ISO text.
const serverText = (date) => date.toISOString().replace('Z', '000+00:00');

async function oneContext(browser, i) {
    const context = await browser.newContext();
    const at = new Date(Date.UTC(2012 + i * 7, i * 2, 4 + i, 5, 6, 7, 250 + i * 111));
    const want = serverText(at);
    const set = await freeze(context, { origin, at, keyFile: process.env.KEY_FILE });
    if (!set.mirrored) fail(`context ${i}: a frozen clock is not mirrored`);
    const page = await context.newPage();
    try {
        for (let r = 0; r < rounds; r++) {
            await page.goto(url);
            const server = await page.textContent('#server');
            const browserNow = await page.textContent('#browser');
            answers++;
            if (server !== want) fail(`context ${i} page: ${server}, not ${want}`);
            if (browserNow !== at.toISOString()) fail(`context ${i} browser: ${browserNow}, not ${at.toISOString()}`);
            if ((await page.textContent('#source')) !== 'token') fail(`context ${i} page: not on the token's clock`);
            if ((await page.textContent('#request-time')) !== 'same') fail(`context ${i} page: REQUEST_TIME differs from time()`);
            const fetched = await page.evaluate(async (u) => Promise.all(Array.from({ length: 8 }, async () => {
                const res = await fetch(`${u}?json=1`);
                return res.json();
            })), url);
            for (const f of fetched) {
                answers++;
                if (f.server !== want || f.source !== 'token') fail(`context ${i} fetch(): ${f.server} (${f.source}), not ${want}`);
            }
            await Promise.all([page.waitForNavigation(), page.click('#go')]);
            answers++;
            const posted = await page.textContent('#server');
            if ((await page.textContent('#method')) !== 'POST' || (await page.textContent('#field')) !== 'posted') {
                fail(`context ${i} form: not a post`);
            }
            if (posted !== want) fail(`context ${i} form post: ${posted}, not ${want}`);
        }
    } finally {
        await context.close();
    }
    return want;
}

(async () => {
    const browser = await launch();
    let instants = [];
    try {
        instants = await Promise.all([0, 1, 2, 3].map((i) => oneContext(browser, i)));
        // A context of no test: the server's own clock.
        const plain = await browser.newContext();
        const page = await plain.newPage();
        await page.goto(url);
        const source = await page.textContent('#source');
        if (source !== 'real') fail(`a context without a token runs on ${source}`);
        await plain.close();
    } finally {
        await browser.close();
    }
    console.log(`${label}: 4 contexts in parallel at ${instants.join(', ')}: ${answers} answers (pages, fetch(), form posts), ${failures} wrong`);
    process.exit(failures ? 1 : 0);
})().catch((e) => {
    console.log(`  FAIL ${label}: ${e.stack || e}`);
    process.exit(1);
});
