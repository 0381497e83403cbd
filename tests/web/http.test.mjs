// The page served over HTTP, from a server on the loopback address that
// serves the page's one file: it runs as from the disk, and asks the server
// for nothing else.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {epoch, inpage, native, openpage, pagefile, tobase64, top} from './harness.mjs';

let server;
let opened;
const asked = [];

before(async () => {
    const page = fs.readFileSync(pagefile);
    server = http.createServer((req, res) => {
        asked.push(req.url);
        if (req.url === '/index.html') {
            res.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
            res.end(page);
        } else {
            res.writeHead(404);
            res.end();
        }
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    opened = await openpage(null, `http://127.0.0.1:${server.address().port}/index.html`);
});

after(async () => {
    await opened?.browser.close();
    await new Promise(resolve => server.close(resolve));
});

test('over HTTP the page gives the native programs\' bytes and asks for nothing but itself', async () => {
    const text = fs.readFileSync(path.join(top, 'examples', 'mixedbands.vg'));
    const image = native('vellorygen', text, ['-i']).out;
    const calls = [
        {program: 'generate', input: tobase64(text), args: ['-w', '-i', '-r', 'card.tr'], env: epoch},
        {program: 'decode', input: tobase64(image), args: ['-e', '-i', '-W'], env: epoch},
    ];
    const [g, d] = await inpage(opened.page, calls);
    const wg = native('vellorygen', text, ['-w', '-i', '-r', 'card.tr']);
    const wd = native('vellorydecode', image, ['-e', '-i', '-W']);
    assert.deepEqual([g.out, g.err, g.status, g.files], [wg.out, wg.err, wg.status, wg.files]);
    assert.deepEqual([d.out, d.err, d.status], [wd.out, wd.err, wd.status]);
    assert.deepEqual(asked, ['/index.html']);
    assert.deepEqual(opened.refused, []);
    assert.deepEqual(opened.errors, []);
});
