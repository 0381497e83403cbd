# -h prints the usage line; -b, accepted, is not named in it.
run: vellorygen -h
status: 14
--- stdin
nmodes 1;
--- stderr
usage: vellorygen [-dhsvxy] [-o outfile] [-r refcard-file]
vellorygen --help lists every option
