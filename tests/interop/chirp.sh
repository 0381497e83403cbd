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

# The list's round trip names what it loses: read in a band that leaves no
# row out (whose absence changes the scan lists of the others), each record
# byte that comes back through vellorydecode -c and vellorygen otherwise
# than the image holds it is one that vellorygen -c named, or the mode's row
# has what CHIRP has no column for in its Comment, named too.
# A mode that transmits on 50.0 MHz with the VCO range of 49.9975 MHz
# comes back otherwise in one byte, which is named.
echo 'mode 1 { rxfreq 52.4075; txfreq 49.9975; };' >"$tmp/split50.vg"
bounded "$gen" -b -o "$tmp/split50.bin" -c "$tmp/split50.csv" <"$tmp/split50.vg" 2>"$tmp/split50.err" ||
    fail "vellorygen -c of split50"
grep -q "mode 1: byte 12 of its record" "$tmp/split50.err" || fail "the byte split50 loses is not named"
for vg in "$examples"/*.vg "$here/channels.vg" "$tmp/split50.vg"; do
    name=$(basename "$vg" .vg)
    for band in -L -H -W -8; do
        bounded "$dec" -c "$band" -f "$tmp/$name.csv" >"$tmp/$name$band.list.vg" 2>"$tmp/stderr" || true
        ! grep -q "left out" "$tmp/stderr" || continue
        compared=$((${compared-0} + 1))
        bounded "$gen" -b -o "$tmp/$name$band.back.bin" <"$tmp/$name$band.list.vg" 2>/dev/null ||
            fail "vellorygen of the list of $name read with $band"
        /usr/bin/python3 - "$tmp/$name.bin" "$tmp/$name$band.back.bin" "$tmp/$name.err" "$name $band" <<'PYEOF' ||
import sys
image, back, err, what = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read(), sys.argv[3], sys.argv[4]
said = open(err).read()
for n in range(len(back) // 16):
    got, want = back[16 * n:16 * n + 16], image[16 * n:16 * n + 16]
    if got == b"\xff" * 16 or got == want or ": mode %d: " % (n + 1) in said and "it is in Comment" in said:
        continue
    for i in range(16):
        if got[i] != want[i] and ": mode %d: byte %d of its record" % (n + 1, i + 1) not in said:
            sys.exit("%s: mode %d: byte %d comes back %02X, not %02X, and nothing said so" %
                     (what, n + 1, i + 1, got[i], want[i]))
PYEOF
            fail "the channel list of $name loses a byte without a word"
    done
done
[ "$compared" -ge 5 ] || fail "only $compared lists came back whole"

# The labels of a list are UTF-8 that CHIRP reads: a label of 27 three-byte
# characters comes back cut between characters; Latin-1 bytes become ?.
printf 'nmodes 2;\nmode 1 { label "%s"; txfreq 146.52; rxfreq 146.52; };\nmode 2 { label "Caf\351"; txfreq 146.55; rxfreq 146.55; };\n' \
    "$(printf '\342\202\254%.0s' $(seq 27))" >"$tmp/labels.vg"
bounded "$gen" -c "$tmp/labels.csv" -o /dev/null <"$tmp/labels.vg" 2>/dev/null || fail "vellorygen -c of the labels"
chirpcsv read "$tmp/labels.csv" >"$tmp/labels.chirp" || fail "CHIRP refuses the list of the labels"
grep -q "name='$(printf '\342\202\254%.0s' $(seq 26))' " "$tmp/labels.chirp" || fail "CHIRP reads the label of 26 € otherwise: $(cat "$tmp/labels.chirp")"
grep -q "name='Caf?' " "$tmp/labels.chirp" || fail "CHIRP reads the Latin-1 label otherwise: $(cat "$tmp/labels.chirp")"

# A list CHIRP wrote, with CR alone as its line end (an old Mac spreadsheet's
# save; CHIRP writes CR LF): CHIRP reads the same channels from it, and so
# does vellorydecode -c.
tr -d '\n' <"$tmp/high.chirp.csv" >"$tmp/high.cr.csv"
tr -d '\r' <"$tmp/high.chirp.csv" >"$tmp/high.lf.csv"
chirpcsv read "$tmp/high.cr.csv" >"$tmp/high.cr.chirp" || fail "CHIRP refuses the list with CR line ends"
chirpcsv read "$tmp/high.lf.csv" >"$tmp/high.lf.chirp" || fail "CHIRP refuses the list with LF line ends"
diff -u "$tmp/high.lf.chirp" "$tmp/high.cr.chirp" || fail "CHIRP reads the CR list otherwise"
quiet "$tmp/high.cr.vg" "$dec" -c -H -f "$tmp/high.cr.csv"
quiet "$tmp/high.lf.vg" "$dec" -c -H -f "$tmp/high.lf.csv"
diff -u <(grep -v '^#' "$tmp/high.lf.vg") <(grep -v '^#' "$tmp/high.cr.vg") || fail "the list with CR line ends reads otherwise"
