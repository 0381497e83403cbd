# Numbers carry no sign and no exponent; digits before the dots may be
# missing, several dots in a row are one DOUBLE, a dot needs a digit after
# it; integers above 2147483647 are read as 2147483647. The dump shows the
# values; the last line, 5.5.5, is two DOUBLEs and so a syntax error, which
# keeps the image from being written.
run: vellorygen -d
status: 14
--- stdin
nmodes 1;
mode 1 {
	txfreq .5; rxfreq 5..5;
	txpl ..5; rxpl 146.52;
	npscanlist 5. -5 1e6 0x10 4294967296 007;
	p1scanmode 2147483647; p2scanmode 0;
};
txvcosplit 5.5.5;
--- stdout
Mode 1:
	Scan list size: 6
	Modes scanned:
		5 5 1 0 2147483647 7 
	TX uses DPL: no
	TX DPL code: 0
	TX uses PL: yes
	TX PL frequency:   0.0
	RX uses DPL: no
	RX DPL code: 0
	RX uses PL: yes
	RX PL frequency: 146.5
	Timeout (secs): 0
	TX power: high
	Reference frequency: default
	Scan type: none
	Talkback scan? no
	Priority 2 scan mode: 0
	Non-priority scan source: fixed
	Squelch type: STD/STD
	Priority 1 scan mode: 2147483647
	TX frequency:   0.5000
	RX frequency:   5.0000
--- stderr
invalid character . at line 5
invalid character - at line 5
unexpected token e6; expecting an integer at line 5
warning: line 5: mode 1: e6, an unknown word in a scan list: it holds mode numbers
unexpected token x10; expecting an integer at line 5
warning: line 5: mode 1: x10, an unknown word in a scan list: it holds mode numbers
syntax error, unexpected DOUBLE, expecting ';' on line 8
warning: line 8: a ; is missing after the number 5.5
