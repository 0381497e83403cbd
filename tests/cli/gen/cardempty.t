# A card without modes: the header, then the end of the table.
run: vellorygen -r card
--- stdin
nmodes 1;
mode 2 { txfreq 146.52; rxfreq 146.52; };
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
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
.TE
