// The page's face for a person: opens a file, keeps the description file in
// the editor, checks it as one types and shows the modes of its image. All it
// knows of the radio comes from the programs' own output: the options and
// their words from --help, the messages from standard error, the modes from
// the exact decoding of the image the description gives.
'use strict';

(function () {
    const $ = id => document.getElementById(id);
    const vellory = window.vellory;

    const state = {
        busy: 0,            // handlers of the controls not yet done
        base: 'radio',      // the opened file's name without its extension
        opened: null,       // {bytes, name} of the file last opened
        text: '',           // what the editor held at the last check
        checked: 0,         // the number of the last check started
        bands: [],          // [{option, words}] from the decoder's help
    };

    // The file name ending of each image form the generator writes, by the
    // words its help gives the form.
    const endings = {'hex lines': '.hex', 'raw binary': '.bin', 'S-records': '.s19', 'Intel HEX': '.ihx'};

    function lines(text) {
        return text.split('\n').filter(l => l !== '');
    }

    function say(text, bad) {
        $('status').textContent = text;
        $('status').className = bad ? 'bad' : '';
    }

    // The options a program's --help lists: {option, words}.
    async function optionsof(program) {
        const r = await vellory[program]('', ['--help']);
        const options = [];
        for (const line of lines(new TextDecoder().decode(r.out))) {
            const m = /^ {2}(-\S)(?: \S+)?\s{2,}(.*)$/.exec(line);
            if (m)
                options.push({option: m[1], words: m[2]});
        }
        return options;
    }

    function fill(select, entries) {
        select.replaceChildren(...entries.map(([value, text]) => {
            const o = document.createElement('option');
            o.value = value;
            o.textContent = text;
            return o;
        }));
    }

    // "the image as hex lines (the default)" -> "hex lines"
    function formwords(words) {
        return words.replace(/^the image as /, '').replace(/ \(the default\)$/, '');
    }

    async function setup() {
        const dec = await optionsof('decode');
        const gen = await optionsof('generate');
        state.bands = dec.filter(o => /\bradio\b/.test(o.words));
        fill($('band'), state.bands.map(o => [o.option, o.words.replace(/^an? /, '')]));
        $('band').value = (state.bands.find(o => /the default/.test(o.words)) || state.bands[0]).option;
        const readforms = dec.filter(o => /^the image as /.test(o.words));
        const chirp = dec.find(o => /CHIRP/.test(o.words));
        fill($('kind'), [['description', 'a description file'],
                         [chirp.option, 'a CHIRP channel list (CSV)'],
                         ...readforms.map(o => [o.option, 'an image: ' + formwords(o.words)])]);
        const writeforms = gen.filter(o => /^the image as /.test(o.words));
        fill($('form'), writeforms.map(o => [o.option, formwords(o.words)]));
        const examples = [...document.querySelectorAll('script[id^="example:"]')];
        for (const e of examples) {
            const o = document.createElement('option');
            o.value = e.id;
            o.textContent = e.id.slice('example:'.length);
            $('example').append(o);
        }
    }

    // --- Opening -----------------------------------------------------------

    function isutf8(bytes) {
        try {
            new TextDecoder('utf-8', {fatal: true}).decode(bytes);
            return true;
        } catch (e) {
            return false;
        }
    }

    function istext(bytes) {
        return isutf8(bytes) && !/[\0-\x08\x0e-\x1f\x7f]/.test(new TextDecoder().decode(bytes));
    }

    // The kind of an opened file. The decoder names the image form of what
    // it cannot read as raw binary; a text it does not name is a channel
    // list when the decoder reads it as one, else a description file.
    async function guesskind(bytes) {
        const r = await vellory.decode(bytes, ['-e', '-b']);
        const m = /it looks like .*, which (-\S) reads/.exec(r.err);
        if (m)
            return m[1];
        if (!istext(bytes))
            return '-b';
        const c = await vellory.decode(bytes, ['-c']);
        return c.status === 0 ? '-c' : 'description';
    }

    function band() {
        return $('band').value;
    }

    function bandwords(option) {
        const b = state.bands.find(o => o.option === option);
        return b ? b.words.replace(/ \(the default\)$/, '') : option;
    }

    // Reads the opened file as the kind chosen into the editor: a
    // description as it is, a channel list or an image as the decoder gives
    // it (an image exactly, so that it comes back byte for byte).
    async function readopened() {
        const {bytes, name} = state.opened;
        const kind = $('kind').value;
        state.readkind = kind;
        if (kind === 'description') {
            await seteditor(new TextDecoder().decode(bytes), []);
            if (isutf8(bytes))
                say('Opened ' + name + ' as a description file.');
            else
                say('Opened ' + name + ' as a description file, but it is no UTF-8 text: the editor shows each byte ' +
                    'that is none as \ufffd, and the files the page makes hold that character in its place.', true);
        } else {
            const args = kind === '-c' ? ['-c', band()] : ['-e', kind, band()];
            const r = await vellory.decode(bytes, [...args, '-f', name], {files: {[name]: bytes}});
            const what = $('kind').selectedOptions[0].textContent;
            if (r.status !== 0) {
                await seteditor(new TextDecoder().decode(r.out), lines(r.err));
                say('vellorydecode could not read ' + name + ' as ' + what + ' (status ' + r.status +
                    '): ' + (lines(r.err)[0] || 'no message'), true);
                return;
            }
            await seteditor(new TextDecoder().decode(r.out), lines(r.err));
            say('Opened ' + name + ' as ' + what + ', decoded for ' + bandwords(band()) +
                (r.err ? '; vellorydecode said ' + lines(r.err).length + ' thing(s), listed under Messages.' : '.'));
        }
        await bandfit();
    }

    async function openbytes(bytes, name) {
        state.opened = {bytes, name};
        state.base = name.replace(/\.[^.]*$/, '') || 'radio';
        $('kind').value = await guesskind(bytes);
        await readopened();
    }

    // --- The band ------------------------------------------------------------

    // The decoder names the band whose option fits an image better than the
    // one named; the page offers to decode for it. An image opened is taken
    // as it is, else the image of the description.
    async function bandfit() {
        const notes = [$('bandnote'), $('tablenote')];
        for (const note of notes)
            note.hidden = true;
        const kind = $('kind').value;
        let d;
        if (state.opened && kind !== 'description' && kind !== '-c')
            d = await vellory.decode(state.opened.bytes, [kind, band()]);
        else {
            const g = await vellory.generate(state.text, ['-b']);
            if (g.status !== 0)
                return;
            d = await vellory.decode(g.out, ['-b', band()]);
        }
        const said = lines(d.err).find(l => /decoded as .* \(-\S\)/.test(l));
        if (said === undefined)
            return;
        const best = /decoded as .* \((-\S)\)/.exec(said)[1];
        // Beside the band's choice and above the table it changes.
        for (const note of notes) {
            note.replaceChildren(said.replace(/^warning: /, 'vellorydecode: ') + ' ');
            const use = document.createElement('button');
            use.type = 'button';
            use.textContent = 'Decode for ' + bandwords(best);
            use.addEventListener('click', busy(async () => {
                $('band').value = best;
                await bandchanged();
            }));
            note.append(use);
            note.hidden = false;
        }
    }

    // Whether the editor holds edits of the file opened that a new reading
    // would replace, and the person does not want them replaced.
    function keepedits(why) {
        return state.opened !== null && $('editor').value !== state.readtext &&
            !window.confirm(why + ' reads ' + state.opened.name + ' again into the editor, in place of your edits. Go on?');
    }

    async function bandchanged() {
        if (state.opened && $('kind').value !== 'description' && !keepedits('The band chosen'))
            await readopened();
        else {
            await check();
            await bandfit();
        }
    }

    // --- The editor ----------------------------------------------------------

    async function seteditor(text, notes) {
        $('editor').value = text;
        state.readtext = text;
        state.notes = notes;
        await check();
    }

    // The line a message names first ("line 14: ...", "... on line 14").
    function lineof(message) {
        const m = /\bline (\d+)\b/.exec(message);
        return m ? Number(m[1]) : 0;
    }

    function showline(n) {
        const ed = $('editor');
        const text = ed.value;
        let at = 0;
        for (let i = 1; i < n && at >= 0; i++)
            at = text.indexOf('\n', at) + 1 || -1;
        if (at < 0)
            at = text.length;
        const end = text.indexOf('\n', at);
        ed.focus();
        ed.setSelectionRange(at, end < 0 ? text.length : end);
        const lh = ed.scrollHeight / Math.max(1, text.split('\n').length);
        ed.scrollTop = Math.max(0, (n - 4) * lh);
    }

    function drawgutter(count, flagged) {
        const g = $('gutter');
        const spans = [];
        for (let i = 1; i <= count; i++) {
            const s = document.createElement('span');
            s.textContent = String(i);
            if (flagged.has(i)) {
                s.className = flagged.get(i).bad ? 'bad' : 'warn';
                s.title = flagged.get(i).text;
            }
            spans.push(s);
        }
        g.replaceChildren(...spans);
        g.scrollTop = $('editor').scrollTop;
    }

    function drawmessages(messages, status) {
        const list = $('messages');
        const items = [];
        for (const {text: m, bad} of messages) {
            const li = document.createElement('li');
            const n = lineof(m);
            if (bad)
                li.className = 'bad';
            let el;
            if (n > 0) {
                el = document.createElement('button');
                el.type = 'button';
                el.addEventListener('click', () => showline(n));
                el.setAttribute('aria-label', 'line ' + n + ': ' + m);
            } else
                el = document.createElement('span');
            el.textContent = m;
            li.append(el);
            items.push(li);
        }
        if (messages.length === 0) {
            const li = document.createElement('li');
            li.className = 'fine';
            const s = document.createElement('span');
            s.textContent = status === 0 ? 'vellorygen -w finds nothing to say.' : 'vellorygen ended with status ' + status + '.';
            li.append(s);
            items.push(li);
        }
        list.replaceChildren(...items);
    }

    // Checks the editor's text with -w, and reads back the modes of its image.
    async function check() {
        const text = $('editor').value;
        state.text = text;
        const mine = ++state.checked;
        const g = await vellory.generate(text, ['-w', '-b']);
        let modes = null;
        let labels = {};
        if (g.status === 0) {
            modes = await vellory.decode(g.out, ['-e', '-b', band()]);
            const c = await vellory.generate(text, ['-c', 'modes.csv']);
            labels = window.vellorymodes.labelsof(new TextDecoder().decode(c.files['modes.csv'] || new Uint8Array()));
        }
        if (mine !== state.checked)
            return;
        // The decoder's notes on the file opened, then the generator's: in a
        // run that gave no image, its lines but the warnings are the errors.
        const messages = [...(state.notes || []).map(text => ({text, bad: false})),
                          ...lines(g.err).map(text => ({text, bad: g.status !== 0 && !/^warning: /.test(text)}))];
        state.notes = null;
        const flagged = new Map();
        for (const m of messages) {
            const n = lineof(m.text);
            if (n > 0 && !flagged.has(n))
                flagged.set(n, m);
        }
        drawgutter(text.split('\n').length, flagged);
        drawmessages(messages, g.status);
        if (modes !== null)
            window.vellorymodes.draw($('modes'), new TextDecoder().decode(modes.out), labels);
        else
            window.vellorymodes.draw($('modes'), null, {});
        const summary = $('checked');
        if (g.status !== 0)
            summary.textContent = 'vellorygen refuses this description (status ' + g.status + '): no image until it is mended.';
        else
            summary.textContent = 'vellorygen makes an image of ' + g.out.length / 16 + ' records' +
                (messages.length ? ', with ' + messages.length + ' message(s).' : '.');
        summary.className = g.status !== 0 ? 'bad' : '';
    }

    // --- Downloads -------------------------------------------------------------

    function download(bytes, name) {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
        a.download = name;
        document.body.append(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    }

    async function save(args, file, name) {
        const r = await vellory.generate($('editor').value, args);
        const bytes = file === null ? r.out : r.files[file];
        if (r.status !== 0 || bytes === undefined) {
            say('vellorygen ' + args.join(' ') + ' failed (status ' + r.status + '): ' + (lines(r.err)[0] || 'no message'), true);
            return;
        }
        download(bytes, name);
        say('Saved ' + name + ' (' + bytes.length + ' bytes)' +
            (r.err ? '; vellorygen said: ' + lines(r.err).join(' / ') : '.'));
    }

    function imagename() {
        const words = $('form').selectedOptions[0].textContent;
        const chip = $('chip').value;
        const form = Object.keys(endings).find(f => words.startsWith(f));
        return state.base + (chip ? '-' + chip : '') + (form ? endings[form] : '.img');
    }

    // --- Wiring ------------------------------------------------------------------

    // A control's handler, counted while it runs (the tests wait for none).
    function busy(handler) {
        return async event => {
            state.busy++;
            try {
                await handler(event);
            } catch (e) {
                say('The page failed: ' + e, true);
                throw e;
            } finally {
                state.busy--;
            }
        };
    }

    function wire() {
        let pending = null;
        $('editor').addEventListener('input', () => {
            // One check a frame at most, the last text winning.
            if (pending === null)
                pending = requestAnimationFrame(busy(() => {
                    pending = null;
                    return check();
                }));
        });
        $('editor').addEventListener('scroll', () => {
            $('gutter').scrollTop = $('editor').scrollTop;
        });
        $('file').addEventListener('change', busy(async () => {
            const f = $('file').files[0];
            if (f)
                await openbytes(new Uint8Array(await f.arrayBuffer()), f.name);
        }));
        document.addEventListener('dragover', e => {
            e.preventDefault();
            $('drop').classList.add('over');
        });
        document.addEventListener('dragleave', () => $('drop').classList.remove('over'));
        document.addEventListener('drop', busy(async e => {
            e.preventDefault();
            $('drop').classList.remove('over');
            const f = e.dataTransfer.files[0];
            if (f)
                await openbytes(new Uint8Array(await f.arrayBuffer()), f.name);
        }));
        $('example').addEventListener('change', busy(async () => {
            const id = $('example').value;
            if (id)
                await openbytes(new TextEncoder().encode($(id).textContent), id.slice('example:'.length));
        }));
        $('kind').addEventListener('change', busy(async () => {
            if (state.opened === null)
                return;
            if (keepedits('The kind chosen'))
                $('kind').value = state.readkind;
            else
                await readopened();
        }));
        $('band').addEventListener('change', busy(bandchanged));
        $('getimage').addEventListener('click', busy(() => {
            const chip = $('chip').value;
            return save([$('form').value, ...(chip ? ['-p', chip] : [])], null, imagename());
        }));
        $('getcard').addEventListener('click', busy(() => save(['-r', 'card.tr'], 'card.tr', state.base + '.tr')));
        $('getcsv').addEventListener('click', busy(() => save(['-c', 'list.csv'], 'list.csv', state.base + '.csv')));
        $('getdesc').addEventListener('click', () => {
            download(new TextEncoder().encode($('editor').value), state.base + '.vg');
            say('Saved ' + state.base + '.vg.');
        });
    }

    // Chromium compiles a wasm function when it first runs: one run of each
    // program's main ways, before the page is ready, keeps that out of the
    // first call a person makes (a few milliseconds more at the start).
    async function warm() {
        const example = document.querySelector('script[id^="example:"]');
        if (example === null)
            return;
        const g = await vellory.generate(example.textContent, ['-w', '-b', '-r', 'w.tr', '-c', 'w.csv']);
        await vellory.decode(g.out, ['-e', '-b']);
        await vellory.decode(g.files['w.csv'] || '', ['-c']);
        for (const form of ['-x', '-s', '-i']) {
            const image = await vellory.generate(example.textContent, [form]);
            await vellory.decode(image.out, [form === '-x' ? '-h' : form]);
        }
    }

    state.ready = (async () => {
        await setup();
        await warm();
        wire();
        // index.html#example=NAME opens that example (for a first look, and
        // the picture in the README).
        const asked = /^#example=(.+)$/.exec(location.hash);
        if (asked && $('example:' + decodeURIComponent(asked[1]))) {
            $('example').value = 'example:' + decodeURIComponent(asked[1]);
            await openbytes(new TextEncoder().encode($($('example').value).textContent), decodeURIComponent(asked[1]));
        } else {
            await check();
            say('Ready: open a file, or write a description file in the editor.');
        }
        state.readyat = performance.now();
        document.body.dataset.ready = 'yes';
    })().catch(e => {
        say('The page could not start: ' + e, true);
        throw e;
    });
    window.vellorypage = state;
})();
