# -r naming a directory, likewise, before any input is read.
run: vellorygen -r .
status: 21
--- stdin
nmodes 1;
--- stderr
.: Is a directory
