#!/usr/bin/env bash
# The reference card against troff. The card uses the ms macros (PS, VS,
# a table with a repeated header), so it goes through tbl and groff -ms.
# tbl and groff end with status 0 after a complaint too, so every run must
# leave standard error empty, with all of groff's warnings on: for
# PostScript, for PDF (groff -t) and for text. The text, at a line length
# that holds the table, has one row per defined mode of the image, the
# first line of each beginning with the cells of card.rows (bank, clamshell,
# ACM, frequencies and codes, the label's first words) and holding the
# start of its scan cell; labels that look like requests and escapes print
# as written. A card of 256 modes runs over pages, each with the header.
#   troff.sh VELLORYGEN VELLORYDECODE TESTDIR
# shellcheck source=peers.sh
. "$3/peers.sh"
need tbl groff
need groff groff

# render CARD: the card through every device; its text in CARD.txt.
render() {
    local card=$1
    quiet "$card.tbl" tbl "$card"
    quiet "$card.ps" groff -ms -ww "$card.tbl"
    quiet "$card.pdf" groff -ms -t -Tpdf -ww "$card"
    [ "$(head -c 5 "$card.pdf")" = "%PDF-" ] || fail "groff -Tpdf wrote no PDF for $card"
    quiet "$card.txt" groff -ms -ww -Tascii -P-cbou -rLL=10i "$card.tbl"
    # One row per line, its cells apart by single blanks, without the box.
    sed -n 's/^| *\(.*[^ ]\) *|$/\1/p' "$card.txt" | tr -s ' ' >"$card.lines"
}

# rows CARD ROWS: every row of ROWS (cells, a tab, the start of the scan
# cell) begins exactly one line of the card, and no other line is a row.
rows() {
    local card=$1 want=$2 cells scan found n
    n=$(grep -cE '^[12] [AB] +[0-9]+ [A-D] [0-9]+ ' "$card.lines" || true)
    [ "$n" -eq "$(wc -l <"$want")" ] || fail "$card has $n rows, not $(wc -l <"$want")"
    while IFS=$'\t' read -r cells scan; do
        found=$(CELLS="$cells" SCAN="$scan" awk '
            index($0, ENVIRON["CELLS"] " ") == 1 && index(substr($0, length(ENVIRON["CELLS"])), " " ENVIRON["SCAN"]) {
                n++
            }
            END { print n + 0 }' "$card.lines")
        [ "$found" -eq 1 ] || fail "$card has $found rows beginning \"$cells\" and holding \"$scan\""
    done <"$want"
}

# The card's odd values are said, as the image holds them.
cat >"$tmp/card.err" <<'EOF'
warning: line 14: mode 8: npscanlist entry 40, the record holds modes 1 to 32: the image scans mode 8
warning: line 15: mode 9: rxdpl 8, 8 is not an octal digit: the image holds no code
warning: line 21: mode 41: a block for mode 41, the image holds modes 1 to 40: it is not in the image
EOF
saying "$tmp/card.hex" "$tmp/card.err" "$gen" -r "$tmp/card.tr" <"$here/card.vg"
render "$tmp/card.tr"
rows "$tmp/card.tr" "$here/card.rows"

# 256 modes, 32 to a bank, with the rows they must give.
awk -v vg="$tmp/big.vg" -v want="$tmp/big.rows" 'BEGIN {
    print "nmodes 256;" >vg
    for (i = 0; i < 256; i++) {
        tx = sprintf("%.4f", 144 + i * 0.005)
        printf "mode %d { txfreq %s; rxfreq 146.52; txpl 100.0; label \"Mode %d\"; };\n", i + 1, tx, i + 1 >vg
        printf "%d %c %d %c %d 146.5200 %s 100.0 Mode %d\tNone\n", i < 32 ? 1 : 2, 65 + int(i / 16) % 2,
            i % 16 + 1, 65 + int(i / 8) % 4, i % 8 + 1, tx, i + 1 >want
    }
}'
quiet "$tmp/big.hex" "$gen" -r "$tmp/big.tr" <"$tmp/big.vg"
render "$tmp/big.tr"
rows "$tmp/big.tr" "$tmp/big.rows"
headers=$(grep -cxF 'Bank Cshell ACM Rx Rx(D)PL Tx Tx(D)PL Label Scan(P1/P2/NP)' "$tmp/big.tr.lines" || true)
[ "$headers" -gt 1 ] || fail "the card of 256 modes has $headers table header, not one on every page"

# Letters beyond ASCII print as written, with no option but the device's:
# the card writes each as groff's escape by code point, and a byte of no
# UTF-8 character as the Latin-1 letter groff would read it as.
printf 'nmodes 3;\nmode 1 { txfreq 146.52; rxfreq 146.52; label "Caf\303\251"; };
mode 2 { txfreq 146.52; rxfreq 146.52; label "Montr\303\251al \342\202\254"; };
mode 3 { txfreq 146.52; rxfreq 146.52; label "Z\374rich"; };\n' >"$tmp/letters.vg"
quiet "$tmp/letters.hex" "$gen" -r "$tmp/letters.tr" <"$tmp/letters.vg"
quiet "$tmp/letters.tbl" tbl "$tmp/letters.tr"
quiet "$tmp/letters.pdf" groff -ms -ww -Tpdf "$tmp/letters.tbl"
quiet "$tmp/letters.ps" groff -ms -ww "$tmp/letters.tbl"
quiet "$tmp/letters.utf8" groff -ms -ww -Tutf8 -P-cbou -rLL=10i "$tmp/letters.tbl"
for label in 'Café' 'Montréal €' 'Zürich'; do
    grep -q "146.5200 *$label *None" "$tmp/letters.utf8" || fail "the card prints no label \"$label\": $(cat "$tmp/letters.utf8")"
done
