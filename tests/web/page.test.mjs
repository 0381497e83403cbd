// The page as a person uses it, through its controls: open a chip dump, see
// its modes, change a frequency, see a slip's warning at its line, mend it
// and download the image, which must be the native program's bytes.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {epoch, native, openpage, top} from './harness.mjs';

const enc = text => new TextEncoder().encode(text);
const dec = bytes => new TextDecoder().decode(bytes);
const example = name => enc(fs.readFileSync(path.join(top, 'examples', name + '.vg'), 'utf8'));

let opened;
let page;
let dir;

before(async () => {
    opened = await openpage({width: 1280, height: 1000});
    page = opened.page;
    await page.evaluate(env => Object.assign(window.vellory.env, env), epoch);
    dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vellory-page-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: dir});
});

after(async () => {
    await opened?.browser.close();
    fs.rmSync(dir, {recursive: true, force: true});
});

async function upload(name, bytes) {
    const file = path.join(dir, name);
    fs.writeFileSync(file, bytes);
    const input = await page.$('#file');
    // The same name twice is no change to the input: empty it first.
    await page.evaluate(() => { document.getElementById('file').value = ''; });
    await input.uploadFile(file);
    await page.waitForFunction(n => document.getElementById('status').textContent.includes(n), {timeout: 10000}, name);
    await settle();
}

// Waits until the page has checked what the editor holds.
async function settle() {
    // A frame for the editor's input to start its check, then none running.
    await page.evaluate(() => new Promise(r => requestAnimationFrame(() => setTimeout(r, 0))));
    await page.waitForFunction(() => window.vellorypage.busy === 0 &&
                               window.vellorypage.text === document.getElementById('editor').value,
                               {timeout: 10000});
}

async function modes() {
    return page.$$eval('#modes tbody tr', rows => rows.map(r => [...r.cells].map(c => c.textContent)));
}

async function messages() {
    return page.$$eval('#messages li', items => items.map(li => ({text: li.textContent, bad: li.className === 'bad'})));
}

// Selects the text of the editor's line n from column at on, as a person
// would with the mouse, and types over it.
async function retype(n, old, typed) {
    await page.evaluate((n, old) => {
        const ed = document.getElementById('editor');
        const starts = [0];
        for (let i = 0; i < ed.value.length; i++)
            if (ed.value[i] === '\n')
                starts.push(i + 1);
        const at = ed.value.indexOf(old, starts[n - 1]);
        if (at < 0 || at >= (starts[n] ?? ed.value.length))
            throw new Error('line ' + n + ' holds no ' + old);
        ed.focus();
        ed.setSelectionRange(at, at + old.length);
    }, n, old);
    await page.keyboard.type(typed);
    await settle();
}

async function downloaded(name) {
    const file = path.join(dir, name);
    for (let i = 0; i < 200 && !fs.existsSync(file); i++)
        await new Promise(r => setTimeout(r, 50));
    assert.ok(fs.existsSync(file), name + ' was not downloaded; the page says: ' +
              await page.$eval('#status', s => s.textContent) + ' ' + fs.readdirSync(dir));
    return new Uint8Array(fs.readFileSync(file));
}

test('a chip dump opened, its modes seen, a frequency changed, a slip seen at its line, the image downloaded', async () => {
    const dump = native('vellorygen', example('highband'), ['-b', '-p', '2716']).out;
    assert.equal(dump.length, 2048);
    await upload('highband.bin', dump);
    assert.equal(await page.$eval('#kind', s => s.value), '-b');
    assert.equal(await page.$eval('#band', s => s.value), '-H');
    // The exact decoding, as the decoder gives it of the file by its name.
    const decoded = native('vellorydecode', new Uint8Array(), ['-e', '-b', '-H', '-f', 'highband.bin'],
                           {'highband.bin': dump});
    const text = await page.$eval('#editor', e => e.value);
    assert.equal(text, dec(decoded.out));
    // The six modes of the example, and none of the blank records.
    const rows = await modes();
    assert.deepEqual(rows.map(r => r[0]), ['1', '2', '3', '4', '5', '6']);
    // The image holds no labels.
    assert.deepEqual(rows.slice(0, 2), [
        ['1', '', '146.52', 'none', '146.52', 'none', 'high', '0', 'none'],
        ['2', '', '146.94', '100.0 Hz', '146.34', '100.0 Hz', 'high', '180', 'none'],
    ]);
    assert.deepEqual(rows[4].slice(6, 7), ['low']);
    // Mode 2 transmits on 146.34 MHz (line 38): 30 kHz up.
    const line = text.split('\n').indexOf('\ttxfreq 146.34;') + 1;
    assert.ok(line > 0);
    await retype(line, '146.34', '146.37');
    assert.equal((await modes())[1][4], '146.37');
    // A slip: the number without its decimal point.
    await retype(line, '146.37', '146');
    const slip = await page.$eval('#editor', e => e.value);
    const want = native('vellorygen', enc(slip), ['-w', '-b']);
    assert.equal(want.status, 14);
    const shown = await messages();
    assert.deepEqual(shown.map(m => m.text + '\n').join(''), want.err);
    assert.ok(want.err.includes(`warning: line ${line}: mode 2: txfreq 146`));
    const flag = await page.$eval('#gutter', (g, n) => ({cls: g.children[n - 1].className, title: g.children[n - 1].title}), line);
    // The parser's error first, then the hint: the line is marked as an error.
    assert.deepEqual(shown.map(m => m.bad), [true, false]);
    assert.equal(flag.cls, 'bad');
    assert.match(flag.title, new RegExp('line ' + line));
    assert.match(await page.$eval('#checked', s => s.textContent), /status 14/);
    assert.match((await modes())[0][0], /No image/);
    // Mended; the image downloaded as binary at the chip's size, with the
    // keyboard.
    await retype(line, '146', '146.37');
    const mended = await page.$eval('#editor', e => e.value);
    await page.select('#form', '-b');
    await page.select('#chip', '2716');
    await page.focus('#getimage');
    await page.keyboard.press('Enter');
    const image = await downloaded('highband-2716.bin');
    assert.deepEqual(image, native('vellorygen', enc(mended), ['-b', '-p', '2716']).out);
    // Only mode 2's record differs from the dump read.
    const changed = [];
    image.forEach((b, i) => { if (b !== dump[i]) changed.push(i); });
    assert.ok(changed.length > 0 && changed.every(i => i >= 16 && i < 32), 'bytes changed: ' + changed);
});

test('a UHF description: the page names the band its image fits, and shows its modes for that band', async () => {
    await page.select('#example', '');
    await page.select('#example', 'example:uhf.vg');
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('uhf.vg'));
    await settle();
    assert.equal(await page.$eval('#band', s => s.value), '-H');
    assert.match(await page.$eval('#tablenote', n => n.hidden ? '' : n.textContent), /decoded as UHF ranges 2-5 \(-W\)/);
    await page.click('#tablenote button');
    await settle();
    assert.equal(await page.$eval('#band', s => s.value), '-W');
    assert.equal(await page.$eval('#tablenote', n => n.hidden), true);
    // The modes of examples/uhf.vg.
    assert.deepEqual(await modes(), [
        ['1', 'Shop rpt', '464.5', 'DPL 754', '469.5', 'DPL 754', 'high', '60', 'none'],
        ['2', 'Field rpt', '463.2625', 'DPL 411', '468.2625', 'DPL 411', 'high', '60', 'none'],
        ['3', 'Yard', '461.0375', 'DPL 023', '461.0375', 'DPL 023', 'low', '30', 'none'],
        ['4', 'Shop direct', '464.5', 'DPL 754', '464.5', 'DPL 754', 'low', '60', 'none'],
        ['5', 'Shop + scan', '464.5', 'DPL 754', '469.5', 'DPL 754', 'high', '60', 'sglpri: 3'],
    ]);
});

test('the other downloads: each form, the card, the channel list and the description', async () => {
    await page.select('#example', '');
    await page.select('#example', 'example:uhf.vg');
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('uhf.vg'));
    await settle();
    const text = await page.$eval('#editor', e => e.value);
    assert.equal(text, dec(example('uhf')));
    for (const [form, ending] of [['-x', '.hex'], ['-s', '.s19'], ['-i', '.ihx']]) {
        await page.select('#form', form);
        await page.select('#chip', '');
        await page.click('#getimage');
        assert.deepEqual(await downloaded('uhf' + ending), native('vellorygen', enc(text), [form]).out);
    }
    await page.click('#getcard');
    assert.deepEqual(await downloaded('uhf.tr'), native('vellorygen', enc(text), ['-r', 'card.tr']).files['card.tr']);
    await page.click('#getcsv');
    assert.deepEqual(await downloaded('uhf.csv'), native('vellorygen', enc(text), ['-c', 'list.csv']).files['list.csv']);
    await page.click('#getdesc');
    assert.deepEqual(await downloaded('uhf.vg'), enc(text));
    // A chip too small is said in the programs' words, and nothing saved.
    await page.evaluate(() => {
        const ed = document.getElementById('editor');
        ed.focus();
        ed.setSelectionRange(ed.value.length, ed.value.length);
    });
    await page.keyboard.type('nmodes 256;\n');
    await settle();
    await page.select('#chip', '2716');
    await page.click('#getimage');
    await page.waitForFunction(() => document.getElementById('status').className === 'bad');
    assert.match(await page.$eval('#status', s => s.textContent), /does not fit in the chip's 2048 bytes/);
    assert.ok(!fs.existsSync(path.join(dir, 'uhf-2716.hex')));
});

test('the opener finds each kind of file from its content', async () => {
    const text = example('lowband');
    const files = {
        'a.vg': ['description', text],
        'a.csv': ['-c', native('vellorygen', text, ['-c', 'l.csv']).files['l.csv']],
        'a.bin': ['-b', native('vellorygen', text, ['-b']).out],
        'a.hex': ['-h', native('vellorygen', text, []).out],
        'a.s19': ['-s', native('vellorygen', text, ['-s']).out],
        'a.ihx': ['-i', native('vellorygen', text, ['-i']).out],
        // Records of zeros are valid UTF-8, but no text.
        'zeros.bin': ['-b', new Uint8Array(32)],
    };
    for (const [name, [kind, bytes]] of Object.entries(files)) {
        // Named otherwise, so that only the content tells.
        const given = 'x' + Object.keys(files).indexOf(name);
        await upload(given, bytes);
        assert.equal(await page.$eval('#kind', s => s.value), kind, name);
        // In the editor: a description as it is, a channel list as the
        // decoder reads it, an image decoded exactly, for the band chosen.
        const band = await page.$eval('#band', s => s.value);
        const args = kind === 'description' ? null : kind === '-c' ? ['-c', band] : ['-e', kind, band];
        const want = args === null ? bytes : native('vellorydecode', new Uint8Array(), [...args, '-f', given], {[given]: bytes}).out;
        assert.equal(await page.$eval('#editor', e => e.value), dec(want), name);
    }
});

test('a low band image read as high band: the page names the band the records fit', async () => {
    await page.select('#band', '-H');
    await upload('low.bin', native('vellorygen', example('lowband'), ['-b']).out);
    assert.equal(await page.$eval('#bandnote', n => n.hidden), false);
    assert.match(await page.$eval('#bandnote', n => n.textContent), /low band/);
    await page.click('#bandnote button');
    await page.waitForFunction(() => document.getElementById('bandnote').hidden);
    assert.equal(await page.$eval('#band', s => s.value), '-L');
    await settle();
    const decoded = native('vellorydecode', new Uint8Array(), ['-e', '-b', '-L', '-f', 'low.bin'],
                           {'low.bin': native('vellorygen', example('lowband'), ['-b']).out});
    assert.equal(await page.$eval('#editor', e => e.value), dec(decoded.out));
});

test('a file dropped on the page is opened; a message chosen with the keyboard shows its line', async () => {
    const text = 'mode 1 {\n\trxfreq 146.52;\n\ttxfreq 146.52;\n\ttxpl 1000.0;\n};\n';
    await page.evaluate(text => {
        const dt = new DataTransfer();
        dt.items.add(new File([text], 'dropped.vg'));
        document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: dt, bubbles: true, cancelable: true}));
    }, text);
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('dropped.vg'));
    await settle();
    assert.equal(await page.$eval('#editor', e => e.value), text);
    assert.equal(await page.$eval('#kind', s => s.value), 'description');
    const want = native('vellorygen', enc(text), ['-w', '-b']);
    assert.match(want.err, /^warning: line 4: mode 1: txpl 1000.0/m);
    assert.deepEqual((await messages()).map(m => m.text + '\n').join(''), want.err);
    await page.focus('#messages button');
    await page.keyboard.press('Enter');
    const chosen = await page.$eval('#editor', e => [document.activeElement === e, e.value.slice(e.selectionStart, e.selectionEnd)]);
    assert.deepEqual(chosen, [true, '\ttxpl 1000.0;']);
});

test('edits are not replaced unasked: a new band reads the image again only when the person agrees', async () => {
    const image = native('vellorygen', example('800band'), ['-s']).out;
    await page.select('#band', '-8');
    await upload('edited.s19', image);
    await retype(1, '#', '# edited');
    const edited = await page.$eval('#editor', e => e.value);
    const asked = [];
    const answer = accept => page.once('dialog', d => {
        asked.push(d.message());
        return accept ? d.accept() : d.dismiss();
    });
    answer(false);
    await page.select('#band', '-W');
    await settle();
    assert.match(asked[0], /reads edited\.s19 again into the editor, in place of your edits/);
    assert.equal(await page.$eval('#editor', e => e.value), edited);
    answer(false);
    await page.select('#kind', '-h');
    await settle();
    assert.equal(await page.$eval('#kind', s => s.value), '-s');
    assert.equal(await page.$eval('#editor', e => e.value), edited);
    answer(true);
    await page.select('#band', '-8');
    await settle();
    assert.equal(asked.length, 3);
    const again = native('vellorydecode', new Uint8Array(), ['-e', '-s', '-8', '-f', 'edited.s19'], {'edited.s19': image});
    assert.equal(await page.$eval('#editor', e => e.value), dec(again.out));
});

test('a description that is no UTF-8 text is opened, and said to be none', async () => {
    const latin1 = Uint8Array.from([...enc('mode 1 {\n\tlabel "Caf'), 0xe9, ...enc('";\n\trxfreq 146.52;\n};\n')]);
    await upload('latin1.vg', latin1);
    await page.select('#kind', 'description');
    await settle();
    assert.equal(await page.$eval('#editor', e => e.value), 'mode 1 {\n\tlabel "Caf\ufffd";\n\trxfreq 146.52;\n};\n');
    assert.match(await page.$eval('#status', s => s.className + ': ' + s.textContent), /^bad: .*latin1\.vg.*no UTF-8 text/);
});

test('an input refused is said in words', async () => {
    await upload('bad.hex', enc('FF FF zz\n'));
    await page.select('#kind', '-h');
    await page.waitForFunction(() => document.getElementById('status').className === 'bad');
    assert.match(await page.$eval('#status', s => s.textContent), /could not read bad\.hex .*status 14.*invalid hex input line format/);
});

test('every control is labelled, and the page fits a phone', async () => {
    const unnamed = await page.$$eval('input, select, textarea, button', els => els
        .filter(e => !(e.labels && e.labels.length) && !e.getAttribute('aria-label') && !e.textContent.trim())
        .map(e => e.outerHTML.slice(0, 80)));
    assert.deepEqual(unnamed, []);
    await page.setViewport({width: 390, height: 844});
    await page.select('#example', 'example:mixedbands.vg');
    await settle();
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 390, 'the page is ' + width + ' pixels wide');
    assert.deepEqual(opened.refused, []);
    assert.deepEqual(opened.errors, []);
});
