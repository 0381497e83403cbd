# Every scan type and squelch type, the scan source, power and talkback in
# the dump.
include: dumped.inc
run: vellorygen -d
status: 14
--- stdin
nmodes 4;
mode 1 { scantype dblpri; squelchtype andor; npscansource selectable; txpower low; };
mode 2 { scantype sglpri; squelchtype andstd; tbscan yes; p1scanmode 3; p2scanmode 4; };
mode 3 { scantype nonpri; squelchtype stdstd; npscansource fixed; txpower high; reffreq 6250; };
mode 4 { scantype none; tbscan no; timeout 120; reffreq 5000; };
}
--- stdout
Mode 1:
{scannone}
{tonesoff}
	Timeout (secs): 0
	TX power: low
	Reference frequency: default
	Scan type: double priority
	Talkback scan? no
	Priority 2 scan mode: 32
	Non-priority scan source: selectable
	Squelch type: AND/OR
	Priority 1 scan mode: 32
{zerofreqs}
Mode 2:
{scannone}
{tonesoff}
	Timeout (secs): 0
	TX power: high
	Reference frequency: default
	Scan type: single priority
	Talkback scan? yes
	Priority 2 scan mode: 4
	Non-priority scan source: fixed
	Squelch type: AND/STD
	Priority 1 scan mode: 3
{zerofreqs}
Mode 3:
{scannone}
{tonesoff}
	Timeout (secs): 0
	TX power: high
	Reference frequency: 6250
	Scan type: non-priority
	Talkback scan? no
	Priority 2 scan mode: 32
	Non-priority scan source: fixed
	Squelch type: STD/STD
	Priority 1 scan mode: 32
{zerofreqs}
Mode 4:
{scannone}
{tonesoff}
	Timeout (secs): 120
	TX power: high
	Reference frequency: 5000
	Scan type: none
	Talkback scan? no
	Priority 2 scan mode: 32
	Non-priority scan source: fixed
	Squelch type: STD/STD
	Priority 1 scan mode: 32
{zerofreqs}
--- stderr
syntax error, unexpected '}', expecting $end on line 6
warning: line 6: a } where the end of the file is wanted
