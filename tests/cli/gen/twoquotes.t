# Two quotation marks in a row: the second opens the string anew, so there is
# no empty string; here the string is the one character after them.
run: vellorygen -r card
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; label ""X"; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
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
1	A  1	A  1	146.5200		146.5200		T{
X
T}	T{
None
T}
.TE
