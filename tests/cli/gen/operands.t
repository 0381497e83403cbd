# Words that are not options are not used.
run: vellorygen image.hex -b -s more
--- stdin
nmodes 1;
--- stdout
S00D000076656C6C6F727967656EAB
S1130000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFC
S5030001FB
S9030000FC
