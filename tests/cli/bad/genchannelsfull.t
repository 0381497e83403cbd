# The same for the channel list; the image and the card are written.
run: vellorygen -r card.tr -c /dev/full
status: 28
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- file card.tr any
--- stderr
/dev/full: No space left on device
