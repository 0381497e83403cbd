# -o without its file name.
run: vellorygen -o
status: 14
--- stdin
nmodes 1;
--- stderr
vellorygen: option requires an argument -- 'o'
usage: vellorygen [-dhsvxy] [-o outfile] [-r refcard-file]
