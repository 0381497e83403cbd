# -o with a file in a directory that does not exist: the system's report for
# the name, and its error number as the status.
run: vellorygen -o nodir/image.hex
status: 2
--- stdin
nmodes 1;
--- stderr
nodir/image.hex: No such file or directory
