# An unreadable -f file, even for root: a file under a directory that does
# not exist. Only the system's report, nothing on standard output.
run: vellorydecode -f nodir/image.hex
status: 2
--- stderr
nodir/image.hex: No such file or directory
