# After TXPL or RXPL a DOUBLE or NO: a tone needs its decimal point.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { txpl 100; };
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE or NO on line 1
