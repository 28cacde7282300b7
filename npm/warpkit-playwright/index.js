// SPDX-License-Identifier: BSD-3-Clause
// Request clocks for Playwright (docs/request-clock.md of warpkit): one call freezes or travels the
// clock of every request a browser context makes to the application (a signed token in the
// warpkit_clock cookie, scoped to the application's origin) and Playwright's clock of that
// context, at the same instant. Contexts are independent: parallel tests each get their own "now"
// on one running server.
'use strict';

const crypto = require('crypto');
const fs = require('fs');

const COOKIE = 'warpkit_clock';
const HEADER = 'Warpkit-Clock';
const PART_MAX = 1000000000;

// Seconds to the microsecond as the token writes them: "1330837567", "-1.5", "12.25".
function seconds(at) {
    let ms;
    if (at instanceof Date) {
        ms = at.getTime();
    } else if (typeof at === 'number') {
        ms = at * 1000;
    } else if (typeof at === 'string') {
        const m = /^@?(-?\d+(?:\.\d{1,6})?)$/.exec(at);
        if (m) {
            return m[1];
        }
        ms = Date.parse(at);
    } else {
        throw new TypeError('an instant is a Date, seconds, or a date text');
    }
    if (!Number.isFinite(ms)) {
        throw new RangeError(`not an instant: ${at}`);
    }
    const us = BigInt(Math.round(ms * 1000));
    let sec = us / 1000000n;
    let frac = us % 1000000n;
    if (frac < 0n) {
        sec -= 1n;
        frac += 1000000n;
    }
    if (frac === 0n) {
        return sec.toString();
    }
    // A negative instant's fraction counts back from its second.
    const text = sec < 0n ? `-${-(sec + 1n)}.${(1000000n - frac).toString().padStart(6, '0')}`
        : `${sec}.${frac.toString().padStart(6, '0')}`;
    return text.replace(/0+$/, '');
}

// 0, N or N/D, whole numbers up to 1e9 as close to `speed` as they come.
function speedText(speed) {
    if (typeof speed !== 'number' || !Number.isFinite(speed) || speed < 0 || speed > PART_MAX) {
        throw new RangeError(`not a speed (0 to 1e9): ${speed}`);
    }
    if (Number.isInteger(speed)) {
        return String(speed);
    }
    let num = Math.round(speed * 1000000);
    let den = 1000000;
    for (let a = num, b = den; ; ) {
        if (b === 0) {
            num /= a;
            den /= a;
            break;
        }
        [a, b] = [b, a % b];
    }
    while (num > PART_MAX) {
        num = Math.floor(num / 10);
        den = Math.max(1, Math.floor(den / 10));
    }
    return den === 1 ? String(num) : `${num}/${den}`;
}

function keyOf({ key, keyFile }) {
    const bytes = key !== undefined ? Buffer.from(key) : fs.readFileSync(keyFile);
    if (bytes.length < 32) {
        throw new RangeError('a request clock key has at least 32 bytes');
    }
    return bytes;
}

/**
 * A request clock token: `speed` 0 freezes at `at`, any other travels from it, counted from the
 * issue time (now, or `issuedAt` in seconds). `host` is the request's Host (name, or name:port).
 */
function mintToken({ key, keyFile, at, speed = 0, host, forSeconds = 600, issuedAt }) {
    const bytes = keyOf({ key, keyFile });
    host = String(host).toLowerCase();
    if (!/^[a-z0-9.\-:[\]_]{1,255}$/.test(host)) {
        throw new RangeError(`not a host (name[:port]): ${host}`);
    }
    if (!Number.isInteger(forSeconds) || forSeconds < 1) {
        throw new RangeError('a token is in force for 1 second at least');
    }
    const issued = issuedAt === undefined ? Date.now() / 1000 : issuedAt;
    const fields = [
        'wk1',
        crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 16),
        seconds(at),
        speedText(speed),
        seconds(issued),
        String(Math.floor(issued) + forSeconds),
        host,
    ];
    const signed = fields.join('~');
    return `${signed}~${crypto.createHmac('sha256', bytes).update(signed).digest('hex')}`;
}

function instantDate(at) {
    const text = seconds(at);
    return new Date(Math.round(parseFloat(text) * 1000));
}

/**
 * Puts the context's requests to `origin` on a token's clock and the context's browser clock at
 * the same instant. Playwright's clock has no speed: at speed 0 (frozen) and 1 it mirrors the
 * server; at any other speed the browser starts at the same instant and runs at 1.
 * Returns { token, header, mirrored }.
 */
async function setClock(context, { origin, at, speed = 0, key, keyFile, forSeconds = 600, browser = true }) {
    const url = new URL(origin);
    const token = mintToken({ key, keyFile, at, speed, host: url.host, forSeconds });
    // A cookie of the application's origin only: extra HTTP headers would go to every origin.
    await context.addCookies([{ name: COOKIE, value: token, url: url.origin, sameSite: 'Lax' }]);
    const mirrored = speed === 0 || speed === 1;
    if (browser && context.clock) {
        const date = instantDate(at);
        if (speed === 0) {
            await context.clock.setFixedTime(date);
        } else {
            await context.clock.install({ time: date });
        }
    }
    return { token, header: { [HEADER]: token }, mirrored };
}

/** The context's requests to `origin` (and its browser) frozen at `at`. */
function freeze(context, options) {
    return setClock(context, { ...options, speed: 0 });
}

/** The context's requests to `origin` (and its browser) travelling from `at` at `speed`. */
function travel(context, options) {
    return setClock(context, { speed: 1, ...options });
}

/** The context's requests to `origin` back on the server's own clock (the browser's stays as set). */
async function returnToReal(context, { origin }) {
    const url = new URL(origin);
    const kept = (await context.cookies(url.origin)).filter((c) => c.name !== COOKIE);
    await context.clearCookies();
    if (kept.length) {
        await context.addCookies(kept);
    }
}

module.exports = { freeze, travel, returnToReal, mintToken, COOKIE, HEADER };
