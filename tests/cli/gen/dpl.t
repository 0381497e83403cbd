# DPL codes are written as their octal digits and stored as the number those
# digits make: 23 and 023 give 19, 754 gives 492, 1234 gives 668, 8 gives 0
# (digits 0, 0, then 8), 186 gives 1, and 800 leaves the code as it was while
# setting the flag. A code and a tone of one direction exclude each other,
# the later wins and the other keeps its value; NO changes nothing. The last
# line is a syntax error, so that the dump shows the values as parsed.
include: dumped.inc
run: vellorygen -d
status: 14
--- stdin
nmodes 8;
mode 1 { txdpl 23; rxdpl 023; };
mode 2 { txdpl 754; rxdpl 1234; };
mode 3 { txdpl 8; rxdpl 186; };
mode 4 { txdpl 23; txdpl 800; rxdpl 800; };
mode 5 { txpl 100.0; txdpl 23; rxdpl 23; rxpl 67.0; };
mode 6 { txpl 100.0; txpl no; rxdpl 23; rxdpl no; txdpl no; };
mode 7 { txdplinv yes; rxdplinv no; txmpl yes; reffreq 4166; };
}
--- stdout
Mode 1:
{scannone}
	TX uses DPL: yes
	TX DPL code: 19
	TX uses PL: no
	TX PL frequency:   0.0
	RX uses DPL: yes
	RX DPL code: 19
	RX uses PL: no
	RX PL frequency:   0.0
{plainsettings}
{zerofreqs}
Mode 2:
{scannone}
	TX uses DPL: yes
	TX DPL code: 492
	TX uses PL: no
	TX PL frequency:   0.0
	RX uses DPL: yes
	RX DPL code: 668
	RX uses PL: no
	RX PL frequency:   0.0
{plainsettings}
{zerofreqs}
Mode 3:
{scannone}
	TX uses DPL: yes
	TX DPL code: 0
	TX uses PL: no
	TX PL frequency:   0.0
	RX uses DPL: yes
	RX DPL code: 1
	RX uses PL: no
	RX PL frequency:   0.0
{plainsettings}
{zerofreqs}
Mode 4:
{scannone}
	TX uses DPL: yes
	TX DPL code: 19
	TX uses PL: no
	TX PL frequency:   0.0
	RX uses DPL: yes
	RX DPL code: 0
	RX uses PL: no
	RX PL frequency:   0.0
{plainsettings}
{zerofreqs}
Mode 5:
{scannone}
	TX uses DPL: yes
	TX DPL code: 19
	TX uses PL: no
	TX PL frequency: 100.0
	RX uses DPL: no
	RX DPL code: 19
	RX uses PL: yes
	RX PL frequency:  67.0
{plainsettings}
{zerofreqs}
Mode 6:
{scannone}
	TX uses DPL: no
	TX DPL code: 0
	TX uses PL: yes
	TX PL frequency: 100.0
	RX uses DPL: yes
	RX DPL code: 19
	RX uses PL: no
	RX PL frequency:   0.0
{plainsettings}
{zerofreqs}
Mode 7:
{scannone}
{tonesoff}
	Timeout (secs): 0
	TX power: high
	Reference frequency: 4166
	Scan type: none
	Talkback scan? no
	Priority 2 scan mode: 32
	Non-priority scan source: fixed
	Squelch type: STD/STD
	Priority 1 scan mode: 32
{zerofreqs}
Mode 8 not defined
--- stderr
syntax error, unexpected '}', expecting $end on line 9
warning: line 9: a } where the end of the file is wanted
