// window.vellory.generate and window.vellory.decode against the native
// programs: the same standard output, standard error, status and files for
// the examples in every image form and band, the exact decoding, the lint,
// the channel lists both ways, the chip sizes and bad input, all in one
// page load and call after call, in two orders, so that no call's state
// reaches the next.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {epoch, inpage, native, openpage, tobase64, top} from './harness.mjs';

const examples = ['lowband', 'highband', 'uhf', '800band', 'mixedbands'];
const bands = ['-L', '-H', '-U', '-W', '-8'];
const readforms = {'-x': '-h', '-b': '-b', '-s': '-s', '-i': '-i'};

const enc = text => new TextEncoder().encode(text);

// The cases, each {name, program, input (bytes), args, files}.
function cases() {
    const all = [];
    const gen = (name, input, args) => all.push({name, program: 'generate', input: enc(input), args});
    const dec = (name, input, args, files) => all.push({name, program: 'decode', input, args, files});
    for (const ex of examples) {
        const text = fs.readFileSync(path.join(top, 'examples', ex + '.vg'), 'utf8');
        for (const args of [[], ['-x'], ['-b'], ['-s'], ['-i'], ['-b', '-p', '2716'], ['-i', '-p', '27512'],
                            ['-s', '-p', '4096'], ['-w'], ['-d'], ['-y'], ['-r', 'card.tr'], ['-c', 'list.csv'],
                            ['-b', '-o', 'radio.bin', '-c', 'list.csv', '-r', 'card.tr']])
            gen(ex + ' ' + args.join(' '), text, args);
        for (const [genform, readform] of Object.entries(readforms)) {
            const image = native('vellorygen', enc(text), [genform]).out;
            for (const band of bands) {
                dec(`${ex} ${genform} read ${readform} ${band}`, image, [readform, band]);
                dec(`${ex} ${genform} read -e ${readform} ${band}`, image, ['-e', readform, band]);
            }
            dec(`${ex} ${genform} named by -f`, image, ['-e', readform, '-f', 'radio.img'], {'radio.img': image});
        }
        const csv = native('vellorygen', enc(text), ['-c', 'list.csv']).files['list.csv'];
        for (const band of bands)
            dec(`${ex} channel list ${band}`, csv, ['-c', band]);
        // Read with the wrong form: refused, or decoded with the form named.
        const hex = native('vellorygen', enc(text), []).out;
        dec(`${ex} hex lines read as S-records`, hex, ['-s']);
        dec(`${ex} hex lines read -e as Intel HEX`, hex, ['-e', '-i']);
        dec(`${ex} hex lines read -e as binary`, hex, ['-e', '-b']);
    }
    const mode = 'mode 1 {\n\trxfreq 146.52;\n\ttxfreq 146.52;\n};\n';
    gen('syntax error', 'mode 1 {\n\ttxpl 100;\n};\n', []);
    gen('syntax error under -w', 'mode 1 {\n\trxfreq 146.52\n\ttxfreq 146.52;\n};\n', ['-w']);
    gen('bad timeout', 'mode 1 {\n\ttimeout 20;\n};\n', ['-o', 'radio.hex']);
    gen('out of range tone', 'mode 1 {\n\ttxpl 1000.0;\n};\n', ['-w', '-r', 'card.tr']);
    gen('a chip too small', 'nmodes 256;\n' + mode, ['-b', '-p', '2716', '-o', 'radio.bin']);
    gen('no chip', mode, ['-p', '2700']);
    gen('-h', mode, ['-h']);
    gen('a bad option', mode, ['-q']);
    gen('--help', '', ['--help']);
    gen('--version', '', ['--version']);
    gen('-v', '', ['-v']);
    gen('an empty file', '', ['-w']);
    gen('mode 0', 'mode 0 { };\n', []);
    gen('a second block', mode + mode, ['-w']);
    gen('nul bytes', 'mode 1 {\0\0};\n', ['-w']);
    gen('a directory to write into', mode, ['-o', 'nodir/radio.hex']);
    gen('one file twice', mode, ['-o', 'same', '-r', 'same']);
    // Large inputs: the module's memory grows, and standard error takes
    // thousands of lines.
    gen('a comment of a mebibyte', '#' + 'x'.repeat(1 << 20) + '\n' + mode, ['-w', '-b']);
    let many = '';
    for (let round = 0; round < 8; round++)
        for (let m = 1; m <= 256; m++)
            many += `mode ${m} {\n\tlabel "${'m'.repeat(m % 40)}";\n\trxfreq 146.${m % 100};\n\ttxfreq 146.52;\n};\n`;
    gen('every mode, eight blocks each', many, ['-w', '-s', '-c', 'list.csv']);
    dec('garbage as hex lines', enc('FF FF zz\n'), ['-h']);
    dec('garbage as hex lines, -e', enc('FF FF zz\n'), ['-e', '-h']);
    dec('a bad Intel HEX checksum', enc(':10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A4\n:00000001FF\n'), ['-i']);
    dec('Intel HEX without an end', enc(':10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3\n'), ['-i']);
    dec('a bad S-record', enc('S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C25XX\n'), ['-s']);
    dec('an empty input', new Uint8Array(), ['-b']);
    dec('part of a record', new Uint8Array(20).fill(0xff), ['-e', '-b']);
    dec('a bad option', enc('FF\n'), ['-q', '-b']);
    dec('a bad channel list', enc('Location,Name\n1,x\n'), ['-c']);
    dec('-f naming no file', new Uint8Array(), ['-f', 'missing.bin']);
    dec('--help', new Uint8Array(), ['--help']);
    dec('--version', new Uint8Array(), ['--version']);
    dec('two operands', new Uint8Array(), ['-b', 'a', 'b']);
    return all;
}

let opened;
let table;

before(async () => {
    opened = await openpage();
    table = cases();
    for (const c of table)
        c.want = native(c.program === 'generate' ? 'vellorygen' : 'vellorydecode', c.input, c.args, c.files);
});

after(async () => {
    await opened?.browser.close();
});

function tocalls(list) {
    return list.map(c => ({
        program: c.program, input: tobase64(c.input), args: c.args, env: epoch,
        files: Object.fromEntries(Object.entries(c.files || {}).map(([n, d]) => [n, tobase64(d)])),
    }));
}

function same(got, c) {
    const where = `${c.program} ${c.name} (${c.args.join(' ')})`;
    assert.equal(got.err, c.want.err, where + ': standard error');
    assert.equal(got.status, c.want.status, where + ': status');
    assert.deepEqual(got.out, c.want.out, where + ': standard output');
    assert.deepEqual(Object.keys(got.files).sort(), Object.keys(c.want.files).sort(), where + ': files');
    for (const [name, bytes] of Object.entries(c.want.files))
        assert.deepEqual(got.files[name], bytes, where + ': ' + name);
}

test('every case gives the native programs\' bytes, messages, status and files', async () => {
    const got = await inpage(opened.page, tocalls(table));
    table.forEach((c, i) => same(got[i], c));
});

test('the cases again in the reverse order, in the same page: no call leaves anything to the next', async () => {
    const reversed = [...table].reverse();
    const got = await inpage(opened.page, tocalls(reversed));
    reversed.forEach((c, i) => same(got[i], c));
});

test('the files come back in the order the options named them', async () => {
    const input = enc('mode 1 {\n\trxfreq 146.52;\n\ttxfreq 146.52;\n};\n');
    const [a, b] = await inpage(opened.page, tocalls([
        {program: 'generate', input, args: ['-c', 'list.csv', '-r', 'card.tr', '-o', 'radio.hex']},
        {program: 'generate', input, args: ['-o', 'radio.hex', '-r', 'card.tr', '-c', 'list.csv']},
    ]));
    assert.deepEqual(Object.keys(a.files), ['list.csv', 'card.tr', 'radio.hex']);
    assert.deepEqual(Object.keys(b.files), ['radio.hex', 'card.tr', 'list.csv']);
});

test('a string input is its UTF-8 bytes, and the page asked for nothing over a network', async () => {
    const text = fs.readFileSync(path.join(top, 'examples', 'highband.vg'), 'utf8');
    const fromstring = await opened.page.evaluate(async text => {
        const r = await window.vellory.generate(text, ['-b']);
        return Array.from(r.out);
    }, text);
    assert.deepEqual(new Uint8Array(fromstring), native('vellorygen', enc(text), ['-b']).out);
    assert.deepEqual(opened.refused, []);
    assert.deepEqual(opened.errors, []);
});
