# A -f path that runs through a plain file cannot be opened either.
# Windows reports a path through a plain file as not there.
run: vellorydecode -s -f image.srec/x
status: 20
status-windows: 2
--- input image.srec
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
--- stderr
image.srec/x: Not a directory
--- stderr-windows
image.srec/x: No such file or directory
