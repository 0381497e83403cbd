# Files named before -h have been created when the usage line ends the run.
run: vellorygen -o image.hex -r card -h
status: 14
--- stdin
nmodes 1;
--- stderr
usage: vellorygen [-dhsvxy] [-o outfile] [-r refcard-file]
vellorygen --help lists every option
--- file image.hex
--- file card
