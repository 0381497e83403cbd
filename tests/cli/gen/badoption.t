# An unknown option: the option parser's complaint, then the usage line.
run: vellorygen -b -q
status: 14
--- stdin
nmodes 1;
--- stderr
vellorygen: invalid option -- 'q'
usage: vellorygen [-dhsvxy] [-o outfile] [-r refcard-file]
vellorygen --help lists every option
