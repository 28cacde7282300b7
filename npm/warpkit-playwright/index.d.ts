// SPDX-License-Identifier: BSD-3-Clause
import type { BrowserContext } from 'playwright-core';

export type Instant = Date | number | string;

export interface KeyOptions {
    /** The key file warpkit.request_clock_key names (readable by the test). */
    keyFile?: string;
    /** Or the key's bytes. */
    key?: Buffer | string;
}

export interface ClockOptions extends KeyOptions {
    /** The application's origin, e.g. "http://app.test:8080": the cookie is scoped to it. */
    origin: string;
    at: Instant;
    /** Seconds the token is in force (600). */
    forSeconds?: number;
    /** false: leave Playwright's clock alone. */
    browser?: boolean;
}

export interface SetClock {
    token: string;
    header: { 'Warpkit-Clock': string };
    /** Whether the browser's clock runs as the server's (frozen, or speed 1). */
    mirrored: boolean;
}

export function freeze(context: BrowserContext, options: ClockOptions): Promise<SetClock>;
export function travel(context: BrowserContext, options: ClockOptions & { speed?: number }): Promise<SetClock>;
export function returnToReal(context: BrowserContext, options: { origin: string }): Promise<void>;
export function mintToken(options: KeyOptions & { at: Instant; speed?: number; host: string; forSeconds?: number; issuedAt?: number }): string;
export const COOKIE: 'warpkit_clock';
export const HEADER: 'Warpkit-Clock';
