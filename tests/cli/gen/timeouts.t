# Time-outs 0, 15 and 465 in the image: timer codes 31, 30 and 0.
run: vellorygen
--- stdin
nmodes 3;
mode 1 { txfreq 146.52; rxfreq 146.52; timeout 0; };
mode 2 { txfreq 146.52; rxfreq 146.52; timeout 15; };
mode 3 { txfreq 146.52; rxfreq 146.52; timeout 465; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF DF FF DF F7 BF FF E1 23 63 4C 25
FF FF FF FF FF DF FF DF 07 BF FF E1 23 63 4C 25
