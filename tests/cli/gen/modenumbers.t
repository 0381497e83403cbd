# Mode numbers and image sizes beyond the table.
=== modelarge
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
=== modelargeword
# The same for a block that is an unknown word, on the word's line.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
mode 300
nothing;
--- stderr
unexpected token nothing; expecting a left brace at line 2
warning: line 2: mode 300: nothing, an unknown word where the { of the block is wanted
mode 300 is larger than MAXMODES (256) at line 2
=== modezero
# There is no mode 0: it is refused like a number above 256.
# Status 14, nothing is written.
run: vellorygen -o image.hex
status: 14
--- stdin
mode 0 {
	txfreq 146.52;
};
--- stderr
mode 0 is smaller than 1 at line 3
--- file image.hex
=== nmodeslarge
# An image of more than 256 records would be read past the mode table:
# refused at its statement.
# Status 14, nothing is written.
run: vellorygen -o image.hex
status: 14
--- stdin
mode 1 { };
nmodes 257;
mode 2 { };
--- stderr
nmodes 257 is larger than MAXMODES (256) at line 2
--- file image.hex
