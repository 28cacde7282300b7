// SPDX-License-Identifier: BSD-3-Clause
// The token as the module reads it: the same bytes as PHP's hash_hmac() makes, for every field.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const crypto = require('crypto');
const { mintToken } = require('..');

const key = Buffer.alloc(32, 7);

test('fields and signature', () => {
    const token = mintToken({ key, at: new Date('2012-03-04T05:06:07.250Z'), host: 'App.Test:8080', forSeconds: 90, issuedAt: 1000.5 });
    const fields = token.split('~');
    assert.deepStrictEqual(fields.slice(0, 7), ['wk1', crypto.createHash('sha256').update(key).digest('hex').slice(0, 16),
        '1330837567.25', '0', '1000.5', '1090', 'app.test:8080']);
    const signed = fields.slice(0, 7).join('~');
    assert.strictEqual(fields[7], crypto.createHmac('sha256', key).update(signed).digest('hex'));
});

test('instants and speeds', () => {
    const at = (a, speed = 0) => mintToken({ key, at: a, speed, host: 'h', issuedAt: 1 }).split('~').slice(2, 4).join(' ');
    assert.strictEqual(at(-1.5), '-1.5 0');
    assert.strictEqual(at('@-2.000001'), '-2.000001 0');
    assert.strictEqual(at(0), '0 0');
    assert.strictEqual(at('2000-01-01T00:00:00Z', 60), '946684800 60');
    assert.strictEqual(at(1, 0.5), '1 1/2');
    assert.strictEqual(at(1, 1 / 3), '1 333333/1000000');
    assert.throws(() => at(1, -1));
    assert.throws(() => at('nonsense'));
    assert.throws(() => mintToken({ key: Buffer.alloc(31), at: 1, host: 'h' }));
    assert.throws(() => mintToken({ key, at: 1, host: 'a b' }));
});
