# Time-outs: those the record holds, and those the grammar refuses.
=== timeouts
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
=== timeout20
# A time-out that is not a multiple of 15.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
mode 1 {
	timeout 20;
};
--- stderr
timeout value 20 invalid at line 2; must be 0-465, evenly divisible by 15 seconds
=== timeout480
# A time-out above 465.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
mode 1 { timeout 480; };
--- stderr
timeout value 480 invalid at line 1; must be 0-465, evenly divisible by 15 seconds
