# The usage line names the program as it was invoked.
run: vellorygen -h
status: 14
--- stderr
usage: vellorygen [-dhsvxy] [-o outfile] [-r refcard-file]
vellorygen --help lists every option
