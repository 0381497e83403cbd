# -o naming a directory: the system's report for the name, its error number.
run: vellorygen -o .
status: 21
--- stdin
nmodes 1;
--- stderr
.: Is a directory
