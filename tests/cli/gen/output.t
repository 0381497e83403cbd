# -o puts the image into the named file instead of standard output.
run: vellorygen -o image.hex
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- file image.hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
