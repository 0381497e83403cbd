#!/usr/bin/env bash
# The S-record images against srecord. srec_cat reads every S-record image
# vellorygen writes, checksums and record count checked, and its binary of
# it is byte for byte the image vellorygen -b writes; srec_info finds the
# header, the start address and the address range of the records. The
# other way round, the S-records srec_cat writes from the binary image, in
# its own record lengths, address widths and line ends and with its own
# header and count records, decode as the binary image does.
#   srecord.sh VELLORYGEN VELLORYDECODE TESTDIR
# shellcheck source=peers.sh
. "$3/peers.sh"
need srec_cat srecord
need srec_info srecord
descriptions

for vg in "$tmp"/*.vg; do
    name=$(basename "$vg" .vg)
    n=$(records "$vg")
    quiet "$tmp/$name.s19" "$gen" -s <"$vg"
    quiet "$tmp/$name.bin" "$gen" -b <"$vg"

    if [ "$n" -eq 0 ]; then
        # srecord reports an image without data, and it is right.
        srec_cat "$tmp/$name.s19" -o "$tmp/$name.peer.bin" -binary 2>"$tmp/stderr" ||
            fail "srec_cat refuses the S-records of $name: $(cat "$tmp/stderr")"
        grep -q 'contains no data' "$tmp/stderr" ||
            fail "srec_cat on the image of no record: $(cat "$tmp/stderr")"
        [ ! -s "$tmp/$name.peer.bin" ] || fail "srec_cat finds data in the image of no record"
        srec_info "$tmp/$name.s19" >"$tmp/$name.info" 2>/dev/null
        range="none"
    else
        quiet "$tmp/$name.peer.bin" srec_cat "$tmp/$name.s19" -o - -binary
        quiet "$tmp/$name.info" srec_info "$tmp/$name.s19"
        range=$(printf '0000 - %04X' $((16 * n - 1)))
    fi
    cmp "$tmp/$name.bin" "$tmp/$name.peer.bin" ||
        fail "srec_cat's binary of the S-records of $name differs from vellorygen -b"
    printf '%s\n' 'Format: Motorola S-Record' 'Header: "vellorygen"' \
        'Execution Start Address: 00000000' "Data:   $range" >"$tmp/want.info"
    diff -u "$tmp/want.info" "$tmp/$name.info" || fail "srec_info on the S-records of $name"

    # The README's command for EPROM programmers that take Intel HEX, as
    # written there: every record's checksum holds, and the data records
    # hold the binary image byte for byte at its addresses.
    if [ "$n" -gt 0 ]; then
        (cd "$tmp" && srec_cat "$name.s19" -o "$name.ihx" -intel) 2>"$tmp/stderr" ||
            fail "srec_cat to Intel HEX of $name: $(cat "$tmp/stderr")"
        awk '
            function byte(i) { return 16 * index(hex, substr($0, i, 1)) + index(hex, substr($0, i + 1, 1)) - 17 }
            BEGIN { hex = "0123456789ABCDEF" }
            !/^:([0-9A-F][0-9A-F])+$/ { print "not a record: " $0; exit 1 }
            {
                len = byte(2); type = byte(8); sum = 0
                if (length($0) != 11 + 2 * len) { print "wrong length: " $0; exit 1 }
                for (i = 2; i < length($0); i += 2) sum += byte(i)
                if (sum % 256 != 0) { print "wrong checksum: " $0; exit 1 }
                if (type == 4 && substr($0, 10, 4) != "0000") { print "above 64 KiB: " $0; exit 1 }
                if (type == 0)
                    for (i = 0; i < len; i++) data[byte(4) * 256 + byte(6) + i] = substr($0, 10 + 2 * i, 2)
                if (type == 1) ended = 1
            }
            END {
                if (!ended) { print "no end record"; exit 1 }
                for (a = 0; a in data; a++) print tolower(data[a])
            }' "$tmp/$name.ihx" >"$tmp/$name.ihx.bytes" ||
            fail "Intel HEX of $name: $(tail -1 "$tmp/$name.ihx.bytes")"
        cmp <(xxd -p -c1 "$tmp/$name.bin") "$tmp/$name.ihx.bytes" ||
            fail "the Intel HEX of $name holds other bytes than vellorygen -b"
    fi

    # The decoder holds 128 records, and takes no binary image of none.
    if [ "$n" -lt 1 ] || [ "$n" -gt 128 ]; then
        continue
    fi
    quiet "$tmp/$name.bin.vg" "$dec" -b -f "$tmp/$name.bin"
    for options in "" -obs=1 -obs=7 -obs=16 -obs=122 -address-length=3 -address-length=4 \
        -line-termination=crlf -data-only; do
        # shellcheck disable=SC2086  # the options are words
        quiet "$tmp/$name.peer.s19" srec_cat "$tmp/$name.bin" -binary -o - $options
        quiet "$tmp/$name.peer.vg" "$dec" -s -f "$tmp/$name.peer.s19"
        # The first header line names the input, the third is the time.
        diff -u <(sed '1d;3d' "$tmp/$name.bin.vg") <(sed '1d;3d' "$tmp/$name.peer.vg") ||
            fail "srec_cat -o $options of the binary image of $name decodes unlike the binary image"
    done
done
