// The two programs in the page, as window.vellory.generate and
// window.vellory.decode. Each call runs the program's own main in a fresh
// instance of its module, as a process would start: standard input from the
// given bytes, standard output and standard error captured, the files it
// writes in the instance's memory file system and read back from there. The
// wasm of each program is compiled once; nothing of one run reaches the next.
'use strict';

(function () {
    // Filled in by the page's build: each program's module factory and its
    // wasm as base64, so that the page needs no fetch, from file:// as well.
    const programs = {
        vellorygen: {factory: vellorygenmodule, wasm: document.getElementById('vellorygen.wasm')},
        vellorydecode: {factory: vellorydecodemodule, wasm: document.getElementById('vellorydecode.wasm')},
    };

    // The directory a run starts in: relative output names land there.
    const rundir = '/run';

    const compiled = {};

    // The programs end with the system error number of a file they could
    // not open or write; emscripten's C library numbers its errors as WASI
    // does, not as Linux. The errors a run can meet in the memory file
    // system, by WASI number, with Linux's, which the native programs give.
    // None is 2 or 14, the programs' own statuses.
    const linuxerrno = {
        44: 2,      // ENOENT
        54: 20,     // ENOTDIR
        31: 21,     // EISDIR
        28: 22,     // EINVAL
        37: 36,     // ENAMETOOLONG
    };

    function frombase64(text) {
        const bin = atob(text.trim());
        const bytes = new Uint8Array(bin.length);
        for (let i = 0; i < bin.length; i++)
            bytes[i] = bin.charCodeAt(i);
        return bytes;
    }

    function wasmof(name) {
        if (!compiled[name])
            compiled[name] = WebAssembly.compile(frombase64(programs[name].wasm.textContent));
        return compiled[name];
    }

    function bytesof(input) {
        if (input instanceof Uint8Array)
            return input;
        if (typeof input === 'string')
            return new TextEncoder().encode(input);
        if (input instanceof ArrayBuffer)
            return new Uint8Array(input);
        throw new TypeError('the input is a Uint8Array or a string');
    }

    // Every regular file under dir, by path.
    function filesunder(fs, dir, into) {
        for (const entry of fs.readdir(dir)) {
            if (entry === '.' || entry === '..')
                continue;
            const path = dir === '/' ? '/' + entry : dir + '/' + entry;
            if (path === '/dev' || path === '/proc')
                continue;
            const st = fs.stat(path);
            if (fs.isDir(st.mode))
                filesunder(fs, path, into);
            else if (fs.isFile(st.mode))
                into.push(path);
        }
        return into;
    }

    // A file's name as the command line gave it: relative to the run's
    // directory when it is in it.
    function givenname(path) {
        return path.startsWith(rundir + '/') ? path.slice(rundir.length + 1) : path;
    }

    function utf8(bytes) {
        return new TextDecoder().decode(new Uint8Array(bytes));
    }

    // Runs one program once. options.env adds environment variables (such as
    // SOURCE_DATE_EPOCH); options.files puts files into the run's directory
    // beforehand (the decoder's -f reads one).
    async function run(name, input, args, options) {
        if (!Array.isArray(args) || args.some(a => typeof a !== 'string'))
            throw new TypeError('args is an array of strings, the options as on the command line');
        const stdin = bytesof(input);
        const opts = options || {};
        const wasm = await wasmof(name);
        const out = [];
        const err = [];
        let status = null;
        let fs = null;
        let before = null;
        let pos = 0;
        let aborted = false;
        const given = {};
        for (const [file, bytes] of Object.entries(opts.files || {}))
            given[file] = bytesof(bytes);
        // The program's main runs inside receive, to its end: the run is
        // over when receive returns. An error that escapes it ends the run
        // with status 1, said on standard error.
        await new Promise((resolve, reject) => programs[name].factory({
            arguments: args.slice(),
            thisProgram: name,
            instantiateWasm(imports, receive) {
                WebAssembly.instantiate(wasm, imports).then(instance => {
                    try {
                        receive(instance);
                    } catch (e) {
                        if (!aborted)
                            err.push(...new TextEncoder().encode(name + ': ' + e + '\n'));
                        if (status === null)
                            status = 1;
                    }
                    resolve();
                }, reject);
                return {};
            },
            preRun: [module => {
                fs = module.FS;
                fs.mkdir(rundir);
                fs.chdir(rundir);
                for (const [file, bytes] of Object.entries(given))
                    fs.writeFile(file, bytes);
                // Byte by byte, as the programs' streams hand them over;
                // the heap's bytes come signed.
                fs.init(() => (pos < stdin.length ? stdin[pos++] : null),
                        b => out.push(b & 0xff), b => err.push(b & 0xff));
                Object.assign(module.ENV, window.vellory.env, opts.env || {});
                before = new Set(filesunder(fs, '/', []));
            }],
            onExit(code) {
                status = code;
            },
            quit(code, thrown) {
                if (status === null)
                    status = code;
                throw thrown;
            },
            onAbort(what) {
                aborted = true;
                err.push(...new TextEncoder().encode(name + ': aborted: ' + what + '\n'));
            },
        }));
        const files = {};
        if (fs !== null) {
            // Named in the order the options named them.
            const made = filesunder(fs, '/', []).filter(p => !before.has(p)).map(givenname);
            const place = file => {
                const i = args.findIndex(a => a === file || a.endsWith(file));
                return i < 0 ? args.length : i;
            };
            made.sort((a, b) => place(a) - place(b));
            for (const file of made)
                files[file] = fs.readFile(file.startsWith('/') ? file : rundir + '/' + file);
        }
        const code = status === null ? 0 : status;
        return {out: new Uint8Array(out), err: utf8(err), status: linuxerrno[code] ?? code, files};
    }

    window.vellory = {
        // Environment variables every run gets (a test may pin the decoder's
        // time with SOURCE_DATE_EPOCH); options.env adds to them.
        env: {},
        generate: (description, args, options) => run('vellorygen', description, args || [], options),
        decode: (input, args, options) => run('vellorydecode', input, args || [], options),
    };
})();
