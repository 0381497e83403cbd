# A mode number above 256 ends the run at the block's right brace; the
# files named by -o and -r stay empty.
# Status 14, nothing is written.
run: vellorygen -o image.hex -r card
status: 14
--- stdin
nmodes 1;

mode 257 {
	txfreq 146.52;
	rxfreq 146.52;
};
--- stderr
mode 257 is larger than MAXMODES (256) at line 6
--- file image.hex
--- file card
