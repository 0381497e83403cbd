# An -o before -h would still empty the description file: refused too.
run: vellorygen -d -o .stdin -h
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
.stdin: is the description file on standard input; not opened for writing
--- file .stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
