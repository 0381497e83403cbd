# The reference card of -r: troff and tbl input, one row a mode.
# cardhead: the page settings and the table head every card starts with;
# noscan: the end of a label cell and a scan cell of scan type none.
include: dumped.inc
--- define cardhead noeol
.nr PS 8
.nr VS 10p
.na
.TS H
expand center box;
cfB cfB cfB cfB cfB cfB cfB lfB lfB
n c c n n n n l l
.
Bank	Cshell	ACM	Rx	Rx(D)PL	Tx	Tx(D)PL	Label	Scan(P1/P2/NP)
_
.TH
--- define noscan noeol
T}	T{
None
T}
=== card
# -r: the image as usual, then the reference card into the named file.
run: vellorygen -r card.tr
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; label "Simplex"; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- file card.tr
{cardhead}
1	A  1	A  1	146.5200		146.5200		T{
Simplex
{noscan}
.TE
=== cells
# The card's cells: bank 1 for modes 1-32 and 2 above; the clamshell and
# ACM letters and numbers (mode 1 A 1/A 1, 9 A 9/B 1, 17 B 1/C 1, 32 B 16/D 8,
# 33 A 1/A 1); DPL codes in octal with "i" when inverted, tones as %5.1f, an
# empty cell for neither; frequencies as %8.4f; an empty label; and the scan
# cell of each scan type (none hides the list). The image is the encoder's
# and not looked at here.
run: vellorygen -r card
--- stdin
nmodes 33;
mode 1 { txfreq 146.52; rxfreq 146.52; txdpl 23; txdplinv yes; rxdpl 23; label "Repeater 1";
	scantype dblpri; p1scanmode 5; p2scanmode 6; npscanlist 2 3; };
mode 9 { txfreq 146.52; rxfreq 146.52; txpl 67.0; rxpl 100.0; scantype sglpri; p1scanmode 7; npscanlist 4; };
mode 17 { txfreq 147.0; rxfreq 147.6; label "Split"; scantype nonpri; npscanlist 1 2; };
mode 32 { txfreq 146.52; rxfreq 146.52; rxdpl 754; rxdplinv yes; txpl 254.1; npscanlist 5; label "No scan"; };
mode 33 { scantype nonpri; };
--- stdout any
--- file card
{cardhead}
1	A  1	A  1	146.5200	023	146.5200	023i	T{
Repeater 1
T}	T{
DblPri P1(5) P2(6) 2 3
T}
1	A  9	B  1	146.5200	100.0	146.5200	 67.0	T{

T}	T{
SglPri P1(7) 4
T}
1	B  1	C  1	147.6000		147.0000		T{
Split
T}	T{
NonPri 1 2
T}
1	B 16	D  8	146.5200	754i	146.5200	254.1	T{
No scan
{noscan}
2	A  1	A  1	  0.0000		  0.0000		T{

T}	T{
NonPri
T}
.TE
=== empty
# A card without modes: the header, then the end of the table.
run: vellorygen -r card
--- stdin
nmodes 1;
mode 2 { txfreq 146.52; rxfreq 146.52; };
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- file card
{cardhead}
.TE
--- stderr
warning: line 2: mode 2: a block for mode 2, the image holds modes 1 to 1: it is not in the image
=== labels
# Labels are the user's text, not troff: a line of a label that begins with
# a dot or an apostrophe gets "\&" before it, and a backslash is written "\e",
# so tbl and troff print the label as written; so does a line that begins
# with "T}", which would end tbl's text block. Other labels are unchanged.
run: vellorygen -r card
--- stdin
nmodes 5;
mode 1 { txfreq 146.52; rxfreq 146.52; label ".sy rm -f x"; };
mode 2 { txfreq 146.52; rxfreq 146.52; label "'bp"; };
mode 3 { txfreq 146.52; rxfreq 146.52; label "\fBbold\fR and a.b 'c'
.TE
'x"; };
mode 4 { txfreq 146.52; rxfreq 146.52; label "T{ tab	and (text)."; };
mode 5 { txfreq 146.52; rxfreq 146.52; label "T}
a T} b"; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- file card
{cardhead}
1	A  1	A  1	146.5200		146.5200		T{
\&.sy rm -f x
{noscan}
1	A  2	A  2	146.5200		146.5200		T{
\&'bp
{noscan}
1	A  3	A  3	146.5200		146.5200		T{
\efBbold\efR and a.b 'c'
\&.TE
\&'x
{noscan}
1	A  4	A  4	146.5200		146.5200		T{
T{ tab	and (text).
{noscan}
1	A  5	A  5	146.5200		146.5200		T{
\&T}
a T} b
{noscan}
.TE
=== label80
# A label keeps its first 80 characters.
run: vellorygen -r card
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; label "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- file card
{cardhead}
1	A  1	A  1	146.5200		146.5200		T{
01234567890123456789012345678901234567890123456789012345678901234567890123456789
{noscan}
.TE
=== twoquotes
# Two quotation marks in a row: the second opens the string anew, so there is
# no empty string; here the string is the one character after them.
run: vellorygen -r card
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; label ""X"; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- file card
{cardhead}
1	A  1	A  1	146.5200		146.5200		T{
X
{noscan}
.TE
=== strings
# A string may hold "#", ";", braces and line ends; the line ends inside it
# are not counted, so the message after it names a line one lower than the
# physical one. The card shows the labels.
run: vellorygen -r card
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; label "a # b; {c}"; };
mode 2 { txfreq 146.52; rxfreq 146.52; label "two
lines\"; };
bogus;
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token bogus; expecting global config statements at line 4
warning: line 4: bogus, an unknown word: no keyword is near it (vellorygen(5) lists them)
--- file card
{cardhead}
1	A  1	A  1	146.5200		146.5200		T{
a # b; {c}
{noscan}
1	A  2	A  2	146.5200		146.5200		T{
two
lines\e
{noscan}
.TE
=== dumpbeforeencoder
# The dump shows the flags as parsed; the card, written after the encoder,
# as the encoder left them: a DPL code of 0 is dropped, so the card's
# transmit cell falls back to the tone, which the DPL statement had made
# inactive.
run: vellorygen -d -r card
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; txpl 100.0; txdpl 0; rxpl 0.0; };
--- stdout
Mode 1:
{scannone}
	TX uses DPL: yes
	TX DPL code: 0
	TX uses PL: no
	TX PL frequency: 100.0
	RX uses DPL: no
	RX DPL code: 0
	RX uses PL: yes
	RX PL frequency:   0.0
{plainsettings}
{simplexfreqs}
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- file card
{cardhead}
1	A  1	A  1	146.5200		146.5200	100.0	T{

{noscan}
.TE
