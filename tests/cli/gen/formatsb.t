# -s -b gives the binary image.
run: vellorygen -s -b
--- stdin
nmodes 2;
--- stdout hex
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
