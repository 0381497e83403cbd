# -s -x gives hex lines again.
run: vellorygen -s -x
--- stdin
nmodes 1;
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
