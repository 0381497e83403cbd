# The band named, or the default high band, against the records: where
# their frequencies lie outside it and, decoded as another band, every
# frequency lies in that band and every record comes back exactly, one line
# names that band and its option. The decoded file is the band named's, as
# ever. uhf is a UHF record of 446.00625 and 451.00625 MHz, high one of
# 146.52 MHz both ways.
--- define uhf noeol
FF FF FF FF FF DF FF DF FC BF FF EA 55 51 A8 3A
--- define high noeol
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- define blank noeol
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- define said noeol
warning: the records' frequencies lie outside the band named, {named}; decoded as {fits}, every frequency lies in that band and every record comes back exactly
--- stdout any
=== uhfdefault
# A UHF image decoded by default; the blank record takes no part.
run: vellorydecode
set: named 'high band (-H)'
set: fits 'UHF ranges 2-5 (-W), 420 to 550 MHz'
--- stdin
{uhf}
{blank}
--- stderr
{said}
=== uhfexact
# The exact decoding says so too.
run: vellorydecode -e -H
set: named 'high band (-H)'
set: fits 'UHF ranges 2-5 (-W), 420 to 550 MHz'
--- stdin
{uhf}
--- stderr
{said}
=== uhfright
# The right band says nothing.
run: vellorydecode -W
--- stdin
{uhf}
{blank}
=== highasuhf1
# UHF range 1 reads the records as the high band does, and 146.52 MHz lies
# outside its 250 to 420 MHz.
run: vellorydecode -U
set: named 'UHF range 1 (-U)'
set: fits 'high band (-H), 100 to 250 MHz'
--- stdin
{high}
--- stderr
{said}
=== highaslow
run: vellorydecode -L
set: named 'low band (-L)'
set: fits 'high band (-H), 100 to 250 MHz'
--- stdin
{high}
--- stderr
{said}
=== mixed
# A band must take every record: a UHF record beside a high band one fits
# neither band, and nothing is said.
run: vellorydecode -H
--- stdin
{uhf}
{high}
=== nothingfits
# A record of zero bytes lies outside every band.
run: vellorydecode -H
--- stdin
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
=== greffreqscales
# Records of the reference code 1 (greffreq 2500.0 at 146.52 MHz) scale
# with the greffreq chosen and read in more than one band: they tell no
# band, and nothing is said.
run: vellorydecode -8
--- stdin
FF FF FF FF FF DF FF DF FD BF FF E3 46 C7 48 5A
=== greffreqwrapped
# greffreq 3.0 in UHF ranges 2-5: the counters wrap, and the text that
# brings the record back transmits on 150.264 MHz; the band is right all the
# same.
run: vellorydecode -W
--- stdin
FF FF FF FF FF DF FF DF FD BF FF E3 27 5D E3 F7
=== greffreqright
run: vellorydecode -H
--- stdin
FF FF FF FF FF DF FF DF FD BF FF E3 46 C7 48 5A
=== greffreqbeside
# Beside a record of a reffreq of its own that lies outside the band named,
# a record of the code 1 must still come back in the band named for it.
run: vellorydecode -H
set: named 'high band (-H)'
set: fits 'UHF ranges 2-5 (-W), 420 to 550 MHz'
--- stdin
{uhf}
FF FF FF FF FF DF FF DF FD BF FF E3 27 5D E3 F7
--- stderr
{said}
=== twobands
# An 800 band record (839.87 and 818.485 MHz) whose counters also read as a
# low band record that comes back exactly: both bands are named.
run: vellorydecode -H
set: named 'high band (-H)'
set: fits 'low band (-L), below 100 MHz, or as 800 (-8), 550 to 950 MHz'
--- stdin
FF FF FF FF FF DF FF DF FF BF FF B2 65 9C 5E 71
--- stderr
{said}
