# -h ends the run before an -o after it is reached: the usage line only.
run: vellorygen -h -o .stdin
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
usage: vellorygen [-dhsvxy] [-o outfile] [-r refcard-file]
--- file .stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
