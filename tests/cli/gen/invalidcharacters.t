# Bytes outside every token are reported and dropped; the grammar never sees
# them, so these statements read as nmodes 1 and nmodes 2.
run: vellorygen
--- stdin
nmodes_1;
nmodes = +2,;
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stderr
invalid character _ at line 1
invalid character = at line 2
invalid character + at line 2
invalid character , at line 2
