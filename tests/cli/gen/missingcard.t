# -r without its file name.
run: vellorygen -r
status: 14
--- stdin
nmodes 1;
--- stderr
vellorygen: option requires an argument -- 'r'
usage: vellorygen [-dhsvxy] [-o outfile] [-r refcard-file]
