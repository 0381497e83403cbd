# After TXFREQ or RXFREQ a DOUBLE.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { rxfreq 146; };
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 1
