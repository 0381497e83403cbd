// What the browser tests share: the page opened from file:// in headless
// chromium with every other request refused, and the native programs run
// on the same input as the page's.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';

export const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const nativedir = path.resolve(top, process.env.VELLORY_BUILD || 'build');
export const pagefile = path.resolve(top, process.env.VELLORY_PAGE || 'build-web/site/index.html');
export const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

// The decoder's "# Decoded" line, pinned on both sides.
export const epoch = {SOURCE_DATE_EPOCH: '0'};

// Opens the page, from the disk unless a URL is given; refused holds every
// request other than the page itself.
export async function openpage(viewport, at) {
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        // A page stopped (by a dialog nobody answers) fails its test soon.
        protocolTimeout: 30000,
        // Root has no sandbox; no first-run work, no network of its own.
        args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
    });
    const page = await browser.newPage();
    if (viewport)
        await page.setViewport(viewport);
    const url = at || pathToFileURL(pagefile).href;
    const refused = [];
    const errors = [];
    await page.setRequestInterception(true);
    page.on('request', r => {
        if (r.url() === url)
            r.continue();
        else {
            refused.push(r.url());
            r.abort();
        }
    });
    page.on('pageerror', e => errors.push(e.message));
    await page.goto(url);
    await page.waitForSelector('body[data-ready=yes]', {timeout: 20000});
    return {browser, page, refused, errors};
}

// Every file under dir, by its path relative to dir.
function filesunder(dir, rel = '') {
    const files = {};
    for (const e of fs.readdirSync(path.join(dir, rel), {withFileTypes: true})) {
        const r = rel ? rel + '/' + e.name : e.name;
        if (e.isDirectory())
            Object.assign(files, filesunder(dir, r));
        else
            files[r] = new Uint8Array(fs.readFileSync(path.join(dir, r)));
    }
    return files;
}

// Runs a native program as the page runs it: input on standard input, in an
// empty directory holding the given files, run under its own name.
export function native(program, input, args, given = {}) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vellory-web-'));
    try {
        for (const [name, bytes] of Object.entries(given))
            fs.writeFileSync(path.join(dir, name), bytes);
        const r = spawnSync(path.join(nativedir, program), args, {
            argv0: program, cwd: dir, input: Buffer.from(input),
            env: {...process.env, ...epoch}, timeout: 20000, maxBuffer: 64 << 20,
        });
        // A program may end without reading all its input (--help, a bad
        // option): the pipe then breaks, and the run is as it ended.
        if (r.error && r.error.code !== 'EPIPE')
            throw r.error;
        const files = filesunder(dir);
        for (const name of Object.keys(given))
            delete files[name];
        return {out: new Uint8Array(r.stdout), err: r.stderr.toString('utf8'), status: r.status, files};
    } finally {
        fs.rmSync(dir, {recursive: true, force: true});
    }
}

export function tobase64(bytes) {
    return Buffer.from(bytes).toString('base64');
}

export function frombase64(text) {
    return new Uint8Array(Buffer.from(text, 'base64'));
}

// Runs the calls [{program, input (base64), args, files}] one after another
// in the page, through window.vellory; the results with their bytes as
// base64.
export async function inpage(page, calls) {
    const results = await page.evaluate(async calls => {
        const b64 = bytes => {
            let s = '';
            for (let i = 0; i < bytes.length; i += 0x8000)
                s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
            return btoa(s);
        };
        const bytes = text => Uint8Array.from(atob(text), c => c.charCodeAt(0));
        const out = [];
        for (const c of calls) {
            const files = {};
            for (const [name, data] of Object.entries(c.files || {}))
                files[name] = bytes(data);
            const r = await window.vellory[c.program](bytes(c.input), c.args, {env: c.env, files});
            const got = {};
            for (const [name, data] of Object.entries(r.files))
                got[name] = b64(data);
            out.push({out: b64(r.out), err: r.err, status: r.status, files: got});
        }
        return out;
    }, calls);
    return results.map(r => ({
        out: frombase64(r.out), err: r.err, status: r.status,
        files: Object.fromEntries(Object.entries(r.files).map(([n, d]) => [n, frombase64(d)])),
    }));
}
