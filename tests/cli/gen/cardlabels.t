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
\&.sy rm -f x
T}	T{
None
T}
1	A  2	A  2	146.5200		146.5200		T{
\&'bp
T}	T{
None
T}
1	A  3	A  3	146.5200		146.5200		T{
\efBbold\efR and a.b 'c'
\&.TE
\&'x
T}	T{
None
T}
1	A  4	A  4	146.5200		146.5200		T{
T{ tab	and (text).
T}	T{
None
T}
1	A  5	A  5	146.5200		146.5200		T{
\&T}
a T} b
T}	T{
None
T}
.TE
