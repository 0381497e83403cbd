#!/usr/bin/env bash
# The bash completion of each program offers exactly the options its manual
# page describes, and leaves the file name after -o, -r and -f, and the
# operand, to bash.
# usage: completion.sh SOURCEDIR
set -eu
src=$1
fail() { echo "$*" >&2; exit 1; }

# offered PROGRAM WORD...: what the completion offers for the last word.
offered() {
    bash -c 'source "$1/completion/$2"; shift 2
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); "_$1"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$src" "$1" "$@" | LC_ALL=C sort
}

# The options of a page: the tagged paragraphs that begin with one.
pageoptions() {
    awk '/^\.TP/ { tag = 1; next }
        tag && /^\.BI? \\-/ { sub(/^\.BI? /, ""); gsub(/\\-/, "-")
            print $1 ~ /^--/ ? $1 : substr($1, 1, 2) }
        { tag = 0 }' "$src/man/$1.1" | LC_ALL=C sort
}

for prog in vellorygen vellorydecode; do
    diff -u <(pageoptions "$prog") <(offered "$prog" "$prog" -) ||
        fail "$prog: completed options differ from the manual page"
done
for words in "vellorygen -o" "vellorygen -s -r" "vellorygen -c" "vellorydecode -L -f"; do
    out=$(offered ${words%% *} $words -)
    [ -z "$out" ] || fail "$words: offered $out instead of file names"
done
for words in "vellorygen -s" "vellorydecode -L"; do
    out=$(offered ${words%% *} $words "")
    [ -z "$out" ] || fail "$words: offered $out instead of file names for the operand"
done
# The chip of -p: the EPROM types, completed from what is typed.
[ "$(offered vellorygen vellorygen -p 27 | tr '\n' ' ')" = "27128 2716 27256 2732 27512 2764 " ] ||
    fail "vellorygen -p 27: offered $(offered vellorygen vellorygen -p 27 | tr '\n' ' ')"
[ "$(offered vellorygen vellorygen -b -p 271 | tr '\n' ' ')" = "27128 2716 " ] ||
    fail "vellorygen -b -p 271: offered $(offered vellorygen vellorygen -b -p 271 | tr '\n' ' ')"
