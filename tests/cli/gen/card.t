# -r: the image as usual, then the reference card into the named file.
run: vellorygen -r card.tr
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; label "Simplex"; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- file card.tr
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
1	A  1	A  1	146.5200		146.5200		T{
Simplex
T}	T{
None
T}
.TE
