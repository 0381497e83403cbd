#!/usr/bin/env bash
# The channel lists against CHIRP (Debian's chirp, its generic CSV driver,
# through chirpcsv.py). CHIRP reads the CSV that vellorygen -c writes of
# every example and of a fixture of every tone mode, without an error, and
# every channel it reads is the mode the image holds: vellorydecode -e of
# the image, in the band of the channel's frequency, gives its receive and
# transmit frequencies, its tones and codes with their inversions, its power
# and reference frequency, and the settings CHIRP has no column for are in
# its Comment.
#   chirp.sh VELLORYGEN VELLORYDECODE TESTDIR
# shellcheck source=peers.sh
. "$3/peers.sh"
examples=$here/../../examples
chirpcsv() {
    bounded /usr/bin/python3 "$here/chirpcsv.py" "$@"
}
/usr/bin/python3 -c 'import chirp.drivers.generic_csv' 2>/dev/null ||
    fail "CHIRP's generic CSV driver does not import; it comes with the Debian package chirp (bash scripts/deps installs it)"

for vg in "$examples"/*.vg "$here/channels.vg"; do
    name=$(basename "$vg" .vg)
    bounded "$gen" -c "$tmp/$name.csv" -o "$tmp/$name.bin" -b <"$vg" 2>"$tmp/$name.err" || fail "vellorygen -c of $name"
    for band in -L -H -W -8; do
        bounded "$dec" -e "$band" -b -f "$tmp/$name.bin" >"$tmp/$name$band.vg" 2>/dev/null || fail "-e $band of $name"
    done
    chirpcsv check "$tmp/$name.csv" "$tmp/$name"-?.vg >"$tmp/$name.chirp" || fail "CHIRP on the channel list of $name"
    [ -s "$tmp/$name.chirp" ] || fail "CHIRP reads no channel of $name"
done
