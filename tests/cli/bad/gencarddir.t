# -r naming a directory, likewise, before any input is read.
# Windows refuses to open a directory: access denied.
run: vellorygen -r .
status: 21
status-windows: 13
--- stdin
nmodes 1;
--- stderr
.: Is a directory
--- stderr-windows
.: Permission denied
