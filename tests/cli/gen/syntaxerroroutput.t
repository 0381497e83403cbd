# A description file with a syntax error: the message, no image, and an
# empty -o file. A file that gave no image ends the run with status 14.
run: vellorygen -o image.hex -r card
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
greffreq 5000;
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 3
--- file image.hex
--- file card
