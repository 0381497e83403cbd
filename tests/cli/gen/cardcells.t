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
T}	T{
None
T}
2	A  1	A  1	  0.0000		  0.0000		T{

T}	T{
NonPri
T}
.TE
