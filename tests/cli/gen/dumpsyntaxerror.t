# -d with a syntax error in the second block: the dump shows the first block,
# committed before the error, but not the second; no image.
run: vellorygen -d
status: 14
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; };
mode 2 {
	txfreq 146.52;
	nmodes 3;
};
--- stdout
Mode 1:
	Scan list size: 0
	Modes scanned:
		
	TX uses DPL: no
	TX DPL code: 0
	TX uses PL: no
	TX PL frequency:   0.0
	RX uses DPL: no
	RX DPL code: 0
	RX uses PL: no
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
Mode 2 not defined
--- stderr
syntax error, unexpected NMODES on line 5
