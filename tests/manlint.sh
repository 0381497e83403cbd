#!/usr/bin/env bash
# Lints the manual pages: groff (with tbl, for their tables) with every
# warning on and mandoc's linter
# must both have nothing to say about any of them.
# usage: manlint.sh PAGE...
set -u
status=0
for page in "$@"; do
    out=$(groff -t -man -ww -z "$page" 2>&1; mandoc -Tlint "$page" 2>&1)
    if [ -n "$out" ]; then
        printf '%s:\n%s\n' "$page" "$out"
        status=1
    fi
done
exit $status
