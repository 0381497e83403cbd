// The web page's figures: the time of a generate and a decode call in the
// page for each example, the time from a cold start (a new browser, a new
// profile) to the page being ready, and the size of the page's files.
// Prints one table: figure, value, target, met. Run by bench/web.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';

const [pagefile, examplesdir] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const examples = ['lowband', 'highband', 'uhf', '800band', 'mixedbands'];
const starts = 7;
const calls = 50;

const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const rows = [];
const row = (figure, value, target, met) => rows.push([figure, value, target, met === undefined ? '-' : met ? 'yes' : 'no']);

async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vellory-bench-'));
    const browser = await puppeteer.launch({
        executablePath: chromium, headless: true, userDataDir: profile,
        args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
    });
    return {browser, profile};
}

async function open(browser) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(pagefile).href);
    await page.waitForSelector('body[data-ready=yes]', {timeout: 20000});
    return page;
}

const examplefiles = examples.map(ex => fs.readFileSync(path.join(examplesdir, ex + '.vg'), 'utf8'));
const readies = [];
const firsts = [];
for (let i = 0; i < starts; i++) {
    const {browser, profile} = await launch();
    const page = await open(browser);
    readies.push(await page.evaluate(() => window.vellorypage.readyat));
    firsts.push(await page.evaluate(async text => {
        const t0 = performance.now();
        await window.vellory.generate(text, []);
        return performance.now() - t0;
    }, examplefiles[0]));
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
}
row(`page ready from a cold start (median of ${starts})`, median(readies).toFixed(1) + ' ms', '<= 1000 ms',
    median(readies) <= 1000);
row(`the first vellory.generate ${examples[0]}.vg once ready (median of ${starts})`, median(firsts).toFixed(2) + ' ms',
    '<= 10 ms', median(firsts) <= 10);
row(`the first vellory.generate ${examples[0]}.vg once ready (slowest of ${starts})`,
    Math.max(...firsts).toFixed(2) + ' ms', '-');

const {browser, profile} = await launch();
const page = await open(browser);
// A few rounds of every call go before the medians, so that they measure
// the calls once the browser has optimised the wasm.
await page.evaluate(async texts => {
    for (let i = 0; i < 20; i++)
        for (const text of texts) {
            const image = (await window.vellory.generate(text, ['-w'])).out;
            await window.vellory.decode(image, ['-e']);
        }
}, examplefiles);
for (const ex of examples) {
    const text = fs.readFileSync(path.join(examplesdir, ex + '.vg'), 'utf8');
    const t = await page.evaluate(async (text, calls) => {
        const time = async f => {
            const ts = [];
            for (let i = 0; i < calls; i++) {
                const t0 = performance.now();
                await f();
                ts.push(performance.now() - t0);
            }
            ts.sort((a, b) => a - b);
            return ts[Math.floor(ts.length / 2)];
        };
        const image = (await window.vellory.generate(text, [])).out;
        return {
            gen: await time(() => window.vellory.generate(text, [])),
            lint: await time(() => window.vellory.generate(text, ['-w'])),
            dec: await time(() => window.vellory.decode(image, ['-e'])),
        };
    }, text, calls);
    for (const [what, ms] of [['vellory.generate', t.gen], ['vellory.generate -w', t.lint], ['vellory.decode -e', t.dec]]) {
        row(`${what} ${ex}.vg (median of ${calls})`, ms.toFixed(2) + ' ms', '<= 10 ms', ms <= 10);
    }
}
await browser.close();
fs.rmSync(profile, {recursive: true, force: true});

const dir = path.dirname(pagefile);
const bytes = fs.readdirSync(dir).reduce((n, f) => n + fs.statSync(path.join(dir, f)).size, 0);
row(`the page's files (${fs.readdirSync(dir).join(', ')})`, (bytes / 1024).toFixed(1) + ' KiB', '<= 1024 KiB',
    bytes <= 1024 * 1024);

const widths = [0, 1, 2, 3].map(i => Math.max(...[['figure', 'value', 'target', 'met'], ...rows].map(r => r[i].length)));
for (const r of [['figure', 'value', 'target', 'met'], ...rows])
    console.log(r.map((c, i) => c.padEnd(widths[i])).join('  ').trimEnd());
if (rows.some(r => r[3] === 'no'))
    process.exitCode = 1;
