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

# Lists CHIRP writes itself, in the header of its release, for each band:
# vellorydecode -c reads them without a word, vellorygen -c writes their
# channels without a word, and CHIRP reads the same channels back.
roundtrip() {
    local band=$1 name=$2
    chirpcsv write "$tmp/$name.chirp.csv" || fail "CHIRP writes no list $name"
    quiet "$tmp/$name.vg" "$dec" -c "$band" -f "$tmp/$name.chirp.csv"
    quiet "$tmp/$name.bin" "$gen" -b -c "$tmp/$name.back.csv" <"$tmp/$name.vg"
    chirpcsv read "$tmp/$name.chirp.csv" >"$tmp/$name.want" || fail "CHIRP reads its own list $name"
    chirpcsv read "$tmp/$name.back.csv" >"$tmp/$name.got" || fail "CHIRP reads the list $name back"
    [ "$(wc -l <"$tmp/$name.want")" -gt 2 ] || fail "CHIRP wrote too few channels into $name"
    # CHIRP's release writes no Power column: its channels have none.
    diff -u "$tmp/$name.want" <(sed 's/ power=High / power=None /' "$tmp/$name.got") ||
        fail "the list $name comes back through both programs otherwise"
}
roundtrip -H high <<'EOF2'
number=1|name=Calling, 2 m|freq=146520000
number=2|name=Club rpt|freq=146940000|duplex=-|offset=600000|tmode=TSQL|ctone=100.0
number=3|name=County|freq=147255000|duplex=+|offset=600000|tmode=Tone|rtone=110.9
number=4|name=Coded|freq=146550000|tmode=DTCS|dtcs=754|dtcs_polarity=RN
number=5|name=Both inverted|freq=146580000|tmode=DTCS|dtcs=23|dtcs_polarity=RR
number=6|name=Step 6.25|freq=146512500|tuning_step=6.25|tmode=TSQL|ctone=229.1
number=8|name=After a gap|freq=145490000|duplex=-|offset=600000|tmode=Tone|rtone=67.0|skip=S
number=9|name=Split|freq=146520000|duplex=split|offset=147000000|tmode=Tone|rtone=254.1
EOF2
roundtrip -W uhf <<'EOF2'
number=1|name=Shop|freq=464500000|duplex=+|offset=5000000|tmode=DTCS|dtcs=754|tuning_step=6.25
number=2|name=Yard|freq=461037500|tuning_step=6.25|tmode=TSQL|ctone=156.7
number=3|name=On 5 kHz|freq=462550000|tmode=Tone|rtone=88.5
EOF2
roundtrip -8 band800 <<'EOF2'
number=1|name=City ops|freq=851012500|duplex=-|offset=45000000|tmode=DTCS|dtcs=114|tuning_step=6.25
number=2|name=Calling|freq=866012500|duplex=-|offset=45000000|tmode=TSQL|ctone=156.7|tuning_step=6.25
number=3|name=Talkaround|freq=866012500|tuning_step=6.25
EOF2
roundtrip -L low <<'EOF2'
number=1|name=Fire|freq=46100000|tmode=TSQL|ctone=156.7
number=2|name=Tac|freq=46140000|tmode=Tone|rtone=156.7|tuning_step=5.0
number=3|name=Ground|freq=46300000|tuning_step=5.0
EOF2

# The current header, every cross mode among its rows: the channels of the
# fixture's list in each band come back through vellorydecode -c and
# vellorygen -c as CHIRP read them first (their Comment apart, which only
# the description file keeps, as a comment line).
for band in -L -H -W -8; do
    bounded "$dec" -c "$band" -f "$tmp/channels.csv" >"$tmp/channels$band.back.vg" 2>"$tmp/stderr" ||
        fail "vellorydecode -c $band of the fixture's list: $(cat "$tmp/stderr")"
    bounded "$gen" -c "$tmp/channels$band.back.csv" -o /dev/null <"$tmp/channels$band.back.vg" 2>/dev/null ||
        fail "vellorygen -c of the fixture's list in $band"
    chirpcsv read "$tmp/channels$band.back.csv" | sed "s/ comment=.*//" >"$tmp/got" || fail "CHIRP on $band"
    chirpcsv read "$tmp/channels.csv" | sed "s/ comment=.*//" |
        awk 'NR == FNR { kept[$1] = 1; next } $1 in kept' "$tmp/got" - >"$tmp/want"
    [ -s "$tmp/got" ] || fail "no channel of the fixture's list in $band"
    # Skip holds the scan list of the modes kept, which may differ.
    diff -u <(sed 's/ skip=[^ ]*//' "$tmp/want") <(sed 's/ skip=[^ ]*//' "$tmp/got") ||
        fail "the fixture's list in $band comes back otherwise"
done
