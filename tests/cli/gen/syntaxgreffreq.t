# After GREFFREQ a DOUBLE: 5000 without its decimal point is not one.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin


greffreq 5000;
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 3
