# A frequency keeps its whole millionths exactly: the double nearest 128.135
# times 1e6 falls just short of 128135000, and a floor of that would program
# the radio 5 kHz low with a reference frequency warning.
run: vellorygen
--- stdin
nmodes 2;
mode 1 { txfreq 128.135; rxfreq 128.135; };
mode 2 { txfreq 128.14; rxfreq 128.14; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF D3 12 86 A6 57
FF FF FF FF FF DF FF DF FF BF FF F2 12 86 A6 57
