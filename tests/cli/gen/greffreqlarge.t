# GREFFREQ that does not fit an int.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
greffreq 2147483648.0;
--- stderr
global reference frequency 2147483648.000000 is invalid at line 1
