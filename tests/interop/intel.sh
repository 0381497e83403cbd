#!/usr/bin/env bash
# Intel HEX and chip-size images against srecord and objcopy. srec_cat and
# objcopy read every Intel HEX image vellorygen -i writes, checksums
# checked, as the binary image vellorygen -b writes, and srec_cmp finds it
# the same image as the S-records. The other way round, the Intel HEX that
# srec_cat writes from the binary image, in its own record lengths, address
# records and line ends, and objcopy's, decode as the binary image does. A
# chip image (-p) is the binary image that srec_cat fills with FF to the
# chip's size, in every form; read back from a chip with -e, it comes back
# through vellorygen -p byte for byte, and nothing is said on the way.
#   intel.sh VELLORYGEN VELLORYDECODE TESTDIR
# shellcheck source=peers.sh
. "$3/peers.sh"
need srec_cat srecord
need srec_cmp srecord
need objcopy binutils
descriptions

for vg in "$tmp"/*.vg; do
    name=$(basename "$vg" .vg)
    n=$(records "$vg")
    quiet "$tmp/$name.bin" "$gen" -b <"$vg"
    quiet "$tmp/$name.s19" "$gen" -s <"$vg"
    quiet "$tmp/$name.ihx" "$gen" -i <"$vg"
    if [ "$n" -eq 0 ]; then
        [ "$(cat "$tmp/$name.ihx")" = ":00000001FF" ] || fail "the Intel HEX of no record is more than the end record"
        continue
    fi
    quiet "$tmp/$name.peer.bin" srec_cat "$tmp/$name.ihx" -intel -o - -binary
    cmp "$tmp/$name.bin" "$tmp/$name.peer.bin" ||
        fail "srec_cat's binary of the Intel HEX of $name differs from vellorygen -b"
    quiet "$tmp/stdout" srec_cmp "$tmp/$name.ihx" -intel "$tmp/$name.s19"
    quiet "$tmp/stdout" objcopy -I ihex -O binary "$tmp/$name.ihx" "$tmp/$name.objcopy.bin"
    cmp "$tmp/$name.bin" "$tmp/$name.objcopy.bin" ||
        fail "objcopy's binary of the Intel HEX of $name differs from vellorygen -b"

    # The decoder holds 128 records.
    if [ "$n" -le 128 ]; then
        quiet "$tmp/$name.bin.vg" "$dec" -b -f "$tmp/$name.bin"
        quiet "$tmp/$name.own.vg" "$dec" -i -f "$tmp/$name.ihx"
        diff -u <(sed '1d;3d' "$tmp/$name.bin.vg") <(sed '1d;3d' "$tmp/$name.own.vg") ||
            fail "vellorydecode -i of the Intel HEX of $name decodes unlike the binary image"
        for options in "" -line-length=20 -line-length=77 -address-length=4 -obs=1 -obs=7 -output_block_size=255 \
            -line-termination=crlf "-address-length=4 -obs=3 -line-termination=crlf"; do
            # shellcheck disable=SC2086  # the options are words
            quiet "$tmp/$name.peer.ihx" srec_cat "$tmp/$name.bin" -binary -o - -intel $options
            quiet "$tmp/$name.peer.vg" "$dec" -i -f "$tmp/$name.peer.ihx"
            diff -u <(sed '1d;3d' "$tmp/$name.bin.vg") <(sed '1d;3d' "$tmp/$name.peer.vg") ||
                fail "srec_cat -o -intel $options of the binary image of $name decodes unlike the binary image"
        done
        # Above 64 KiB, through an extended linear address record, and back.
        quiet "$tmp/$name.high.ihx" srec_cat "$tmp/$name.bin" -binary -offset 0x10000 -o - -intel -address-length=4
        grep -q '^:02000004' "$tmp/$name.high.ihx" || fail "srec_cat wrote no extended address record"
        quiet "$tmp/$name.back.ihx" srec_cat "$tmp/$name.high.ihx" -intel -offset -0x10000 -o - -intel
        quiet "$tmp/$name.peer.vg" "$dec" -i -f "$tmp/$name.back.ihx"
        diff -u <(sed '1d;3d' "$tmp/$name.bin.vg") <(sed '1d;3d' "$tmp/$name.peer.vg") ||
            fail "the Intel HEX of $name moved up 64 KiB and back decodes unlike the binary image"
        quiet "$tmp/$name.objcopy.ihx" objcopy -I binary -O ihex "$tmp/$name.bin" "$tmp/$name.objcopy.ihx"
        quiet "$tmp/$name.peer.vg" "$dec" -i -f "$tmp/$name.objcopy.ihx"
        diff -u <(sed '1d;3d' "$tmp/$name.bin.vg") <(sed '1d;3d' "$tmp/$name.peer.vg") ||
            fail "objcopy's Intel HEX of the binary image of $name decodes unlike the binary image"
    fi

    # Every chip the image fits in, in every form.
    for chip in 2716:2048 2732:4096 2764:8192 27128:16384 27256:32768 27512:65536 4000:4000; do
        size=${chip#*:} chip=${chip%:*}
        if [ $((16 * n)) -gt "$size" ]; then
            status=0
            bounded "$gen" -b -p "$chip" <"$vg" >"$tmp/stdout" 2>"$tmp/stderr" || status=$?
            [ "$status" -eq 14 ] && [ ! -s "$tmp/stdout" ] ||
                fail "vellorygen -p $chip of the $n records of $name: status $status, $(wc -c <"$tmp/stdout") bytes"
            continue
        fi
        quiet "$tmp/chip.peer.bin" srec_cat "$tmp/$name.bin" -binary -fill 0xFF 0 "$size" -o - -binary
        quiet "$tmp/chip.bin" "$gen" -b -p "$chip" <"$vg"
        cmp "$tmp/chip.peer.bin" "$tmp/chip.bin" || fail "vellorygen -b -p $chip of $name is not srec_cat's fill"
        for form in s:-motorola i:-intel; do
            quiet "$tmp/chip.form" "$gen" "-${form%%:*}" -p "$chip" <"$vg"
            quiet "$tmp/chip.form.bin" srec_cat "$tmp/chip.form" "${form#*:}" -o - -binary
            cmp "$tmp/chip.peer.bin" "$tmp/chip.form.bin" ||
                fail "vellorygen -${form%%:*} -p $chip of $name is not srec_cat's fill"
        done
        quiet "$tmp/chip.x" "$gen" -x -p "$chip" <"$vg"
        [ "$(wc -l <"$tmp/chip.x")" -eq $((size / 16)) ] || fail "vellorygen -x -p $chip of $name: not $((size / 16)) lines"
        # Read back from the chip: the image and blank records decode as the
        # image alone does, with the same words on standard error (the
        # fixture holds records no text reproduces), and come back through
        # vellorygen -p as the image alone does.
        if [ "$n" -le 256 ]; then
            bounded "$dec" -e -H -b -f "$tmp/$name.bin" >"$tmp/bare.vg" 2>"$tmp/bare.err" || fail "-e of $name"
            bounded "$dec" -e -H -b -f "$tmp/chip.bin" >"$tmp/chip.vg" 2>"$tmp/chip.err" || fail "-e of the -p $chip chip of $name"
            diff -u "$tmp/bare.err" "$tmp/chip.err" ||
                fail "the -p $chip chip of $name, decoded with -e, says otherwise than its image"
            # Beyond the records -e reads, the header names the chip and its -p.
            named=$(sed -n 's/^# Decoded exactly from a dump of [0-9]* bytes: vellorygen -p \([0-9]*\) turns .*/\1/p' "$tmp/chip.vg")
            if [ "$size" -gt 4096 ] && [ "$n" -lt $((size / 16)) ]; then
                [ "$named" = "$chip" ] || fail "the -p $chip chip of $name, decoded with -e, names the chip \"$named\""
            else
                [ -z "$named" ] || fail "the -p $chip image of $name, decoded with -e, names a chip \"$named\""
            fi
            quiet "$tmp/bare.again.bin" "$gen" -b -p "$chip" <"$tmp/bare.vg"
            quiet "$tmp/chip.again.bin" "$gen" -b -p "$chip" <"$tmp/chip.vg"
            cmp "$tmp/bare.again.bin" "$tmp/chip.again.bin" ||
                fail "the -p $chip chip of $name, decoded with -e, comes back otherwise through vellorygen -p"
            if [ ! -s "$tmp/bare.err" ]; then
                cmp "$tmp/chip.bin" "$tmp/chip.again.bin" ||
                    fail "the -p $chip chip of $name, decoded with -e, is not the chip again"
            fi
        fi
    done
done
