# The description file on standard input named as an output: refused before
# it is emptied, so the file stays as it was.
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
.stdin: is the description file on standard input; not opened for writing
--- file .stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
=== asout
# -o naming the description file on standard input: refused before it is
# emptied; the file stays as it was, whatever options come first.
run: vellorygen -o .stdin
=== asoutafteroptions
run: vellorygen -w -d -y -b -o .stdin
=== beforehelp
# An -o before -h would still empty the description file: refused too.
run: vellorygen -d -o .stdin -h
=== afterhelp
# -h ends the run before an -o after it is reached: the usage line only.
run: vellorygen -h -o .stdin
--- stderr
usage: vellorygen [-dhsvxy] [-o outfile] [-r refcard-file]
vellorygen --help lists every option
=== ascard
# -r naming the description file on standard input by another path.
run: vellorygen -r ./.stdin
--- stderr
./.stdin: is the description file on standard input; not opened for writing
=== aschannels
# -c naming the description file on standard input.
run: vellorygen -c .stdin
--- stderr
.stdin: is the description file on standard input; not opened for writing
