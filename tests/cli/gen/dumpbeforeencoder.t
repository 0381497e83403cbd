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
	Scan list size: 0
	Modes scanned:
		
	TX uses DPL: yes
	TX DPL code: 0
	TX uses PL: no
	TX PL frequency: 100.0
	RX uses DPL: no
	RX DPL code: 0
	RX uses PL: yes
	RX PL frequency:   0.0
	Timeout (secs): 0
	TX power: high
	Reference frequency: default
	Scan type: none
	Talkback scan? no
	Priority 2 scan mode: 32
	Non-priority scan source: fixed
	Squelch type: STD/STD
	Priority 1 scan mode: 32
	TX frequency: 146.5200
	RX frequency: 146.5200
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
1	A  1	A  1	146.5200		146.5200	100.0	T{

T}	T{
None
T}
.TE
