# The global reference frequency: cut toward zero, and refused where it cannot divide.
=== greffreqcut
# GREFFREQ 4166.67 is cut toward zero to 4166, which does not divide 146.52
# MHz: the encoder falls back to 5000.
run: vellorygen
--- stdin
nmodes 1;
greffreq 4166.67;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
using ref. frequency of 5000 for 146520000
warning: line 2: greffreq 4166.67, divides the transmit frequency of no mode that uses it: each of them gets another reference frequency
=== greffreqlarge
# GREFFREQ that does not fit an int.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
greffreq 2147483648.0;
--- stderr
global reference frequency 2147483648.000000 is invalid at line 1
=== greffreqsmall
# GREFFREQ that cuts to 0 would be divided by.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
greffreq 0.999999;
--- stderr
global reference frequency 0.999999 is invalid at line 1
