# Every mode without a reference frequency of its own would be divided by
# GREFFREQ 0.0: refused like the other fatal values.
run: vellorygen -o image.hex
status: 14
--- stdin
greffreq 0.0;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
global reference frequency 0.000000 is invalid at line 1
--- file image.hex
