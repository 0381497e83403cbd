# An option without its file name: the message of getopt and the usage line.
run: vellorygen -{option}
status: 14
--- stdin
nmodes 1;
--- stderr
vellorygen: option requires an argument -- '{option}'
usage: vellorygen [-dhsvxy] [-o outfile] [-r refcard-file]
vellorygen --help lists every option
=== card
# -r without its file name.
set: option r
=== output
# -o without its file name.
set: option o
