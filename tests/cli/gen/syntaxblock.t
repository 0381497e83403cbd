# Inside a block, where 24 tokens would be admitted, none is listed:
# a global statement in a block.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 {
	txfreq 146.52;
	nmodes 3;
};
--- stderr
syntax error, unexpected NMODES on line 3
