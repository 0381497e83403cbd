#!/usr/bin/env python3
"""Puts the page together as one file: the page's HTML with its style, its
scripts, both programs' modules and their wasm (as base64) and the example
description files inline, so that it opens from the disk without a server
and without a fetch.

usage: assemble.py PAGE.html OUT.html name=FILE ...

Each <!-- inline NAME --> line of the page is replaced by the file given as
NAME=FILE: a .css in a <style>, a .js in a <script>, a .wasm as base64 in a
<script type="application/octet-stream" id="NAME">, and "examples" by every
FILE (comma-separated) as a <script type="text/plain" id="example:BASENAME">.
"""
import base64
import os
import re
import sys


def element(name, paths):
    parts = []
    for path in paths.split(','):
        with open(path, 'rb') as f:
            data = f.read()
        if path.endswith('.wasm'):
            parts.append('<script type="application/octet-stream" id="%s">%s</script>'
                         % (name, base64.b64encode(data).decode('ascii')))
            continue
        text = data.decode('utf-8')
        # The HTML parser ends an element's raw text at its end tag, whatever
        # the script means by it, and "<!--" changes how it looks for one.
        if re.search(r'</(script|style)|<!--', text, re.I):
            sys.exit('%s: holds an end tag that would end its element early' % path)
        if path.endswith('.css'):
            parts.append('<style>\n%s</style>' % text)
        elif path.endswith('.js'):
            parts.append('<script>\n%s</script>' % text)
        else:
            parts.append('<script type="text/plain" id="example:%s">%s</script>'
                         % (os.path.basename(path), text))
    return '\n'.join(parts)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    page, out = sys.argv[1], sys.argv[2]
    given = dict(arg.split('=', 1) for arg in sys.argv[3:])
    with open(page, encoding='utf-8') as f:
        html = f.read()
    used = set()

    def replace(m):
        name = m.group(1)
        if name not in given:
            sys.exit('%s: nothing given for %s' % (page, name))
        used.add(name)
        return element(name, given[name])

    html = re.sub(r'^[ \t]*<!-- inline (\S+) -->[ \t]*$', replace, html, flags=re.M)
    if used != set(given):
        sys.exit('%s: no place for %s' % (page, ', '.join(sorted(set(given) - used))))
    with open(out, 'w', encoding='utf-8') as f:
        f.write(html)


main()
