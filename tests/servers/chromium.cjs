// Debian's Chromium, headless, as the browser tests start it (engine notes: the flags it runs
// with here). PLAYWRIGHT_CORE and CHROMIUM name playwright-core's folder and the browser.
'use strict';

const { chromium } = require(process.env.PLAYWRIGHT_CORE);

module.exports = () => chromium.launch({
    executablePath: process.env.CHROMIUM,
    headless: true,
    // Chromium's sandbox cannot run as root; anyone else keeps it.
    chromiumSandbox: process.getuid() !== 0,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
});
