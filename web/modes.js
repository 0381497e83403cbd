// The table of the modes an image holds, as the page shows it: read from
// the decoder's exact decoding of the image (a block a mode, a field a line)
// and the labels from the channel list vellorygen -c writes of the
// description. Only the programs' words: no rule of the radio here.
'use strict';

window.vellorymodes = (function () {
    // Location -> Name of the channel list vellorygen -c writes.
    function labelsof(csv) {
        const rows = [];
        let row = [];
        let field = '';
        let quoted = false;
        for (let i = 0; i < csv.length; i++) {
            const ch = csv[i];
            if (quoted) {
                if (ch === '"' && csv[i + 1] === '"') {
                    field += '"';
                    i++;
                } else if (ch === '"')
                    quoted = false;
                else
                    field += ch;
            } else if (ch === '"')
                quoted = true;
            else if (ch === ',') {
                row.push(field);
                field = '';
            } else if (ch === '\n') {
                row.push(field.replace(/\r$/, ''));
                rows.push(row);
                row = [];
                field = '';
            } else
                field += ch;
        }
        const labels = {};
        if (rows.length === 0)
            return labels;
        const loc = rows[0].indexOf('Location');
        const name = rows[0].indexOf('Name');
        for (const r of rows.slice(1))
            labels[r[loc]] = r[name];
        return labels;
    }

    // The mode blocks of an exact decoding: [{mode, fields: {name: value}}].
    function blocksof(text) {
        const blocks = [];
        let cur = null;
        for (const line of text.split('\n')) {
            let m;
            if ((m = /^mode (\d+)$/.exec(line)))
                cur = {mode: m[1], fields: {}};
            else if (cur && line === '};') {
                blocks.push(cur);
                cur = null;
            } else if (cur && (m = /^\t(\w+) (.*);$/.exec(line)))
                cur.fields[m[1]] = m[2];
        }
        return blocks;
    }

    function squelch(f, dir) {
        const pl = f[dir + 'pl'];
        const dpl = f[dir + 'dpl'];
        if (pl !== undefined && pl !== 'no')
            return pl + ' Hz';
        if (dpl !== undefined && dpl !== 'no')
            return 'DPL ' + dpl;
        return 'none';
    }

    function draw(table, text, labels) {
        const body = table.tBodies[0];
        const rows = [];
        const add = cells => {
            const tr = document.createElement('tr');
            cells.forEach(([value, cls], i) => {
                const td = document.createElement(i === 0 ? 'th' : 'td');
                if (i === 0)
                    td.scope = 'row';
                td.textContent = value;
                if (cls)
                    td.className = cls;
                tr.append(td);
            });
            rows.push(tr);
        };
        if (text === null) {
            const tr = document.createElement('tr');
            const td = document.createElement('td');
            td.colSpan = 9;
            td.textContent = 'No image: see the messages.';
            tr.append(td);
            rows.push(tr);
        }
        for (const b of blocksof(text || '')) {
            const f = b.fields;
            const scan = f.scantype === undefined ? '' : f.scantype + (f.npscanlist ? ': ' + f.npscanlist : '');
            add([[b.mode], [labels[b.mode] || ''],
                 [f.rxfreq || '—', 'num'], [squelch(f, 'rx')],
                 [f.txfreq || '—', 'num'], [squelch(f, 'tx')],
                 [f.txpower || ''], [f.timeout || '', 'num'], [scan]]);
        }
        body.replaceChildren(...rows);
    }

    return {labelsof, blocksof, draw};
})();
