# The image form options: the last of -b, -x and -s wins.
=== formatbs
# Of -b, -x and -s the last one wins: -b -s gives S-records.
run: vellorygen -b -s
--- stdin
nmodes 2;
--- stdout
S00D000076656C6C6F727967656EAB
S1130000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFC
S1130010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEC
S5030002FA
S9030000FC
=== formatsb
# -s -b gives the binary image.
run: vellorygen -s -b
--- stdin
nmodes 2;
--- stdout hex
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
=== formatsx
# -s -x gives hex lines again.
run: vellorygen -s -x
--- stdin
nmodes 1;
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
