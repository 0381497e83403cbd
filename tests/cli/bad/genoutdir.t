# -o naming a directory: the system's report for the name, its error number.
# Windows refuses to open a directory: access denied.
run: vellorygen -o .
status: 21
status-windows: 13
--- stdin
nmodes 1;
--- stderr
.: Is a directory
--- stderr-windows
.: Permission denied
