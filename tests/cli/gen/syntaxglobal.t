# Where a global statement would begin: a mode statement at global level.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
nmodes 1;
txfreq 146.52;
--- stderr
syntax error, unexpected TXFREQ, expecting $end on line 2
