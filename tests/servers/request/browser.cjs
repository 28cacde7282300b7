// Parallel browser tests against one server: four Chromium contexts at once, each frozen at an
// instant of its own by warpkit-playwright's one call (the token as a cookie of the origin, and
// Playwright's clock); every page, fetch() and form post of each must answer its own context's
// instant, never another's, while the others load the server too. Then a context travelling at
// speed 1 (server and browser on from one instant), sent back to the server's clock by
// returnToReal(). Run by scripts/request-clock-tests.sh:
//
//   PLAYWRIGHT_CORE=DIR CHROMIUM=PATH WARPKIT_PLAYWRIGHT=DIR KEY_FILE=FILE node browser.cjs LABEL URL [ROUNDS]
'use strict';

const launch = require('../chromium.cjs');
const { freeze, travel, returnToReal } = require(process.env.WARPKIT_PLAYWRIGHT);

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

// A context travelling at speed 1: server and browser run on from the same instant; then back to
// the server's own clock.
async function travellingContext(browser) {
    const context = await browser.newContext();
    const at = new Date(Date.UTC(2040, 0, 1, 12, 0, 0));
    const t0 = Date.now();
    const set = await travel(context, { origin, at, keyFile: process.env.KEY_FILE });
    const page = await context.newPage();
    await page.goto(url);
    const elapsed = Date.now() - t0 + 1000;
    const server = Date.parse((await page.textContent('#server')).replace(/(\.\d{3})\d{3}/, '$1'));
    const shown = Date.parse(await page.textContent('#browser'));
    answers++;
    if (!set.mirrored) fail('a travel at speed 1 is not mirrored');
    if (!(server >= at.getTime() && server <= at.getTime() + elapsed)) fail(`travelling: the server shows ${new Date(server).toISOString()}`);
    if (!(shown >= at.getTime() && shown <= at.getTime() + elapsed)) fail(`travelling: the browser shows ${new Date(shown).toISOString()}`);
    await returnToReal(context, { origin });
    await page.goto(url);
    answers++;
    if ((await page.textContent('#source')) !== 'real') fail('after returnToReal() the page is not on the server clock');
    await context.close();
}

(async () => {
    const browser = await launch();
    let instants = [];
    try {
        instants = await Promise.all([0, 1, 2, 3].map((i) => oneContext(browser, i)));
        await travellingContext(browser);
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
