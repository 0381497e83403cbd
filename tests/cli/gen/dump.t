# The mode dump of -d: where it goes, what a mode shows, and what an error
# leaves of it.
include: dumped.inc
# The dump and image of the first three cases, wherever they go.
--- define twomodes noeol
Mode 1:
{simplex}
Mode 2 not defined
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
=== dump
# -d: the mode dump, then the image, both on standard output. A mode with its
# frequencies only shows the defaults of every other field.
run: vellorygen -d
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stdout
{twomodes}
=== output
# -d -o: the dump and then the image go into the -o file.
run: vellorygen -d -o image.hex
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- file image.hex
{twomodes}
=== outputdump
# -o -d: the same; the order of the options does not matter here.
run: vellorygen -o image.hex -d
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- file image.hex
{twomodes}
=== syntaxerror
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
{simplex}
Mode 2 not defined
--- stderr
syntax error, unexpected NMODES on line 5
warning: line 5: mode 2: nmodes, a global statement: it stands outside the mode blocks
=== above
# A mode above the image size is neither dumped nor written.
run: vellorygen -d
--- stdin
nmodes 1;
mode 2 { txfreq 146.52; rxfreq 146.52; };
--- stdout
Mode 1 not defined
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stderr
warning: line 2: mode 2: a block for mode 2, the image holds modes 1 to 1: it is not in the image
=== nmodes0
# NMODES 0: no dump lines, and an empty image.
run: vellorygen -d
--- stdin
nmodes 0;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stdout
--- stderr
warning: line 2: mode 1: a block for mode 1, the image holds modes 1 to 0: it is not in the image
=== none
# No mode defined: one line per mode number of the image.
run: vellorygen -d
--- stdin
--- stdout repeat 32
Mode {n} not defined
--- stdout repeat 32
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
