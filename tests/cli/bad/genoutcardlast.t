# Only the last -o and -r are written: an earlier one naming the same file is
# only emptied.
run: vellorygen -o card -r card -o img
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- file img
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- file card any
