# A mode statement without its semicolon before the right brace.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 {
	txfreq 146.52;
	rxfreq 146.52
};
--- stderr
syntax error, unexpected '}', expecting ';' on line 4
