# An unknown word as the first thing of a block, followed by the right brace,
# is only reported.
run: vellorygen -d
--- stdin
nmodes 1;
mode 1 { junk };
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
	TX frequency:   0.0000
	RX frequency:   0.0000
FF FF FF FF FF DF FF DF FC BF FF F2 62 0C 31 60
--- stderr
unexpected token junk; expecting mode config statments at line 2
