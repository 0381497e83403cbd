# -w after a syntax error: no image, so nothing to check, and the run ends as
# it does without -w; the hint after the message names the slip.
run: vellorygen -w
same without: -w
status: 14
--- stdin
nmodes 0;
mode 1 { txdpl 028; }
--- stderr
syntax error, unexpected $end, expecting ';' on line 3
warning: line 2: mode 1: a ; is missing after a }
