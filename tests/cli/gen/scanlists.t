# The integers of all scan lists of one block are collected in one list; an
# empty list changes nothing; a later block starts a list of its own.
run: vellorygen -d
status: 14
--- stdin
nmodes 2;
mode 1 { npscanlist 1 2; npscanlist 3; npscanlist; };
mode 2 { npscanlist 4; };
}
--- stdout
Mode 1:
	Scan list size: 3
	Modes scanned:
		1 2 3 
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
Mode 2:
	Scan list size: 1
	Modes scanned:
		4 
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
--- stderr
syntax error, unexpected '}', expecting $end on line 4
