# -o naming the description file on standard input: refused before it is
# emptied; the file stays as it was, whatever options come first.
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
.stdin: is the description file on standard input; not opened for writing
--- file .stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
=== alone
run: vellorygen -o .stdin
=== afteroptions
run: vellorygen -w -d -y -b -o .stdin
