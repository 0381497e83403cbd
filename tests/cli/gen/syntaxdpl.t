# After TXDPL or RXDPL an INTEGER or NO.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { rxdpl yes; };
--- stderr
syntax error, unexpected YES, expecting INTEGER or NO on line 1
