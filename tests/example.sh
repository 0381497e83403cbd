#!/usr/bin/env bash
# Takes one example description file through both programs, as a user does.
# The example must generate without a single message.  Its image, decoded
# with the band option of the radio it is written for and fed back to the
# generator, must give the same record for every mode the example defines:
# a wrong band, or a setting the image cannot carry, shows as a difference.
# The binary and S-record images of the example must decode as the hex one.
# usage: example.sh VELLORYGEN VELLORYDECODE EXAMPLE BANDOPTION
set -eu
gen=$1 dec=$2 example=$3 band=$4
# shellcheck source=tests/limits.sh
. "$(dirname "$0")/limits.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$example: $*" >&2; exit 1; }

# run NAME PROGRAM ARGS... < input: PROGRAM must end with status 0 and print
# nothing on standard error; its standard output goes to $tmp/NAME.
run() {
    local name=$1 status=0
    shift
    bounded "$@" > "$tmp/$name" 2> "$tmp/$name.err" || status=$?
    [ "$status" -eq 0 ] || fail "$* ended with status $status: $(cat "$tmp/$name.err")"
    [ ! -s "$tmp/$name.err" ] || fail "$* printed on standard error: $(cat "$tmp/$name.err")"
}

run image.hex "$gen" < "$example"
run image.bin "$gen" -b < "$example"
run image.s19 "$gen" -s < "$example"
run dump "$gen" -d < "$example"
modes=$(sed -n 's/^Mode \([0-9][0-9]*\):$/\1/p' "$tmp/dump")
[ -n "$modes" ] || fail "defines no mode"

run decoded.vg "$dec" "$band" -f "$tmp/image.hex"
run back.hex "$gen" < "$tmp/decoded.vg"
for n in $modes; do
    want=$(sed -n "${n}p" "$tmp/image.hex")
    got=$(sed -n "${n}p" "$tmp/back.hex")
    [ "$want" = "$got" ] ||
        fail "mode $n comes back from vellorydecode $band as $got instead of $want"
done

# The first header line names the input and the third is the time of the
# run; the rest must not depend on the form of the image.
run decodedbin.vg "$dec" "$band" -b -f "$tmp/image.bin"
run decodeds19.vg "$dec" "$band" -s -f "$tmp/image.s19"
for form in bin s19; do
    diff -u <(sed '1d;3d' "$tmp/decoded.vg") <(sed '1d;3d' "$tmp/decoded$form.vg") ||
        fail "the $form image decodes unlike the hex image"
done
