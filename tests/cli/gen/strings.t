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
a # b; {c}
T}	T{
None
T}
1	A  2	A  2	146.5200		146.5200		T{
two
lines\e
T}	T{
None
T}
.TE
