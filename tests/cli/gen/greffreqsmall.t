# GREFFREQ that cuts to 0 would be divided by.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
greffreq 0.999999;
--- stderr
global reference frequency 0.999999 is invalid at line 1
