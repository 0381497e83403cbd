# A -f path that runs through a plain file cannot be opened either.
run: vellorydecode -s -f image.srec/x
status: 20
--- input image.srec
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
--- stderr
image.srec/x: Not a directory
