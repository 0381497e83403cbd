# -w after a syntax error: no image, so nothing to check, and the run ends as
# it does without -w.
run: vellorygen -w
status: 14
--- stdin
nmodes 0;
mode 1 { txdpl 028; }
--- stderr
syntax error, unexpected $end, expecting ';' on line 3
