# A second block for mode 5 replaces the first one whole: its transmit
# frequency, not named again, is back at 0.
run: vellorygen -d
status: 14
--- stdin
nmodes 5;
mode 5 { txfreq 146.52; label "first"; scantype dblpri; };
mode 5 { rxfreq 147.0; };
}
--- stdout
Mode 1 not defined
Mode 2 not defined
Mode 3 not defined
Mode 4 not defined
Mode 5:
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
	RX frequency: 147.0000
--- stderr
syntax error, unexpected '}', expecting $end on line 4
