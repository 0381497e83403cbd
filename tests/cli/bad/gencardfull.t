# The same for the reference card; the image itself is written.
run: vellorygen -r /dev/full
status: 28
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
/dev/full: No space left on device
