# An output named by a directory. Windows refuses to open a directory: access
# denied.
status: 21
status-windows: 13
--- stdin
nmodes 1;
--- stderr
.: Is a directory
--- stderr-windows
.: Permission denied
=== out
# -o naming a directory: the system's report for the name, its error number.
run: vellorygen -o .
=== card
# -r naming a directory, likewise, before any input is read.
run: vellorygen -r .
