# -d -o: the dump and then the image go into the -o file.
run: vellorygen -d -o image.hex
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- file image.hex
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
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
