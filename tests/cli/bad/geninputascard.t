# -r naming the description file on standard input by another path.
run: vellorygen -r ./.stdin
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
./.stdin: is the description file on standard input; not opened for writing
--- file .stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
