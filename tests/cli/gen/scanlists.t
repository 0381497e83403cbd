# The integers of all scan lists of one block are collected in one list; an
# empty list changes nothing; a later block starts a list of its own.
include: dumped.inc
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
{tonesoff}
{plainsettings}
{zerofreqs}
Mode 2:
	Scan list size: 1
	Modes scanned:
		4 
{tonesoff}
{plainsettings}
{zerofreqs}
--- stderr
syntax error, unexpected '}', expecting $end on line 4
warning: line 4: a } where the end of the file is wanted
