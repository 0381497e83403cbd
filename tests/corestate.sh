#!/usr/bin/env bash
# The libraries hold no mutable state: none of their object files has a byte
# of writable data, nor a symbol in a writable data section, but bison's
# trace switch yydebug and the lock that keeps a traced parse alone with it
# (grammar.y's tracing). Read-only tables
# may sit in .rodata or, where they hold addresses, in .data.rel.ro; the
# compiler's references for exceptions (DW.ref.: the C++ exception routine,
# the type of an exception caught), which the linker fills, are no state of
# the program's.
#   corestate.sh OBJECT...
set -euo pipefail
[ $# -gt 0 ] || { echo "corestate.sh: no object file" >&2; exit 2; }
fail=0
for o in "$@"; do
    [ -f "$o" ] || { echo "corestate.sh: no object file $o" >&2; fail=1; continue; }
    # The parser's trace switch and its lock are the one allowed state.
    allowed=0
    while read -r bytes; do
        allowed=$((allowed + 16#$bytes))
    done < <(objdump -t "$o" | awk '$NF == "yydebug" || $NF == "_ZN12_GLOBAL__N_17tracingE" {print $(NF-1)}')
    # Sections: name and size, for every writable data section.
    while read -r name size; do
        # Beside the allowed objects, with its alignment; any other object
        # in it has a symbol, which the check below names.
        if [ "$name" = .bss ] && [ "$allowed" -ne 0 ]; then
            continue
        fi
        if [ $((16#$size)) -ne 0 ]; then
            echo "$o: section $name holds $((16#$size)) bytes" >&2
            fail=1
        fi
    done < <(objdump -h "$o" | awk '$2 ~ /^\.(data|bss)/ && $2 !~ /^\.data\.rel\.ro/ && $2 !~ /\.DW\.ref\./ {print $2, $3}')
    # Symbols in such a section, other than the section's own.
    if objdump -t "$o" | grep -E '[[:space:]]\.(data|bss)[^[:space:]]*[[:space:]]' | grep -v '\.data\.rel\.ro' \
        | grep -v 'DW\.ref\.' | grep -vE ' (yydebug|_ZN12_GLOBAL__N_17tracingE)$' \
        | grep -vE '^[0-9a-f]+ l +d +\.'; then
        echo "$o: the symbols above are writable data" >&2
        fail=1
    fi
done
[ $fail -eq 0 ] && echo "corestate: $# objects, no writable data"
exit $fail
