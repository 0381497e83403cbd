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
