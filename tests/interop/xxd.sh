#!/usr/bin/env bash
# The hex images against xxd: xxd -r -p of every hex image vellorygen
# writes is byte for byte the image vellorygen -b writes, and the hex
# dumps xxd makes of the binary image (lower case digits, a blank after
# the last byte; upper case digits in columns after an offset) decode as
# the binary image does once cut into lines of sixteen bytes.
#   xxd.sh VELLORYGEN VELLORYDECODE TESTDIR
# shellcheck source=peers.sh
. "$3/peers.sh"
need xxd xxd
descriptions

for vg in "$tmp"/*.vg; do
    name=$(basename "$vg" .vg)
    n=$(records "$vg")
    quiet "$tmp/$name.hex" "$gen" <"$vg"
    quiet "$tmp/$name.bin" "$gen" -b <"$vg"
    quiet "$tmp/$name.peer.bin" xxd -r -p "$tmp/$name.hex"
    cmp "$tmp/$name.bin" "$tmp/$name.peer.bin" || fail "xxd -r -p of the hex image of $name differs from vellorygen -b"

    # The decoder holds 128 records, and takes no binary image of none.
    if [ "$n" -lt 1 ] || [ "$n" -gt 128 ]; then
        continue
    fi
    quiet "$tmp/$name.bin.vg" "$dec" -b -f "$tmp/$name.bin"
    quiet "$tmp/$name.plain" xxd -p -c 16 "$tmp/$name.bin"
    sed 's/../& /g' "$tmp/$name.plain" >"$tmp/$name.lower"
    quiet "$tmp/$name.columns" xxd -u -g 1 -c 16 "$tmp/$name.bin"
    cut -c 11-57 "$tmp/$name.columns" >"$tmp/$name.upper"
    for dump in lower upper; do
        quiet "$tmp/$name.$dump.vg" "$dec" -h -f "$tmp/$name.$dump"
        diff -u <(sed '1d;3d' "$tmp/$name.bin.vg") <(sed '1d;3d' "$tmp/$name.$dump.vg") ||
            fail "the $dump case xxd dump of the binary image of $name decodes unlike the binary image"
    done
done
