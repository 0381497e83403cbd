# A second block for mode 5 replaces the first one whole: its transmit
# frequency, not named again, is back at 0.
include: dumped.inc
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
{defaults}
	TX frequency:   0.0000
	RX frequency: 147.0000
--- stderr
syntax error, unexpected '}', expecting $end on line 4
warning: line 4: a } where the end of the file is wanted
