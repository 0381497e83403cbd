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
