# The last block without its semicolon, in a file of 11 lines that ends
# with a line end: the end of input is met on line 12.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
# the last block
nmodes 2;

mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
};

mode 2 {
	txfreq 146.52;
}
--- stderr
syntax error, unexpected $end, expecting ';' on line 12
