# A mode number past 32 bits is read as 2147483647 and refused; the files
# named by -o and -r stay empty.
run: vellorygen -o image.hex -r card.tr
status: 14
--- stdin
mode 4294967296 { txfreq 146.52; rxfreq 146.52; };
--- stderr
mode 2147483647 is larger than MAXMODES (256) at line 1
--- file image.hex
--- file card.tr
