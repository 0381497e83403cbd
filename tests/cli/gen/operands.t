# The file operand is the description file, read in its place as standard
# input is: options may come before or after it, "-" is standard input, and
# standard input is not read when a file is named. (Words that were not
# options used to be passed over, and standard input read instead.)
run: vellorygen radio.vg -s
--- input radio.vg
nmodes 1;
--- stdin
nmodes 2;
--- stdout
S00D000076656C6C6F727967656EAB
S1130000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFC
S5030001FB
S9030000FC
=== file
=== dash
run: vellorygen -s -
--- stdin
nmodes 1;
=== lines
# Messages name the lines of the file.
run: vellorygen -x radio.vg
status: 14
--- input radio.vg
nmodes 1;

txfreq 146.52;
--- stdout
--- stderr
syntax error, unexpected TXFREQ, expecting $end on line 3
warning: line 3: txfreq, a statement of a mode: it stands inside a mode block
=== two
# Two operands are a usage error, before any output is opened.
run: vellorygen -o image.hex radio.vg more.vg
status: 14
--- stdout
--- stderr
vellorygen: more than one description file: radio.vg, more.vg
--- file image.hex absent
=== missing
# A file that cannot be opened, like a file of -o: the system's report for
# its name and the error number, before any output is opened.
run: vellorygen -o image.hex nosuch.vg
status: 2
--- stdout
--- stderr
nosuch.vg: No such file or directory
--- file image.hex absent
=== directory
# A directory opens but reads nothing; Windows refuses to open it.
run: vellorygen .
status: 21
status-windows: 13
--- stdout
--- stderr
.: Is a directory
--- stderr-windows
.: Permission denied
=== output
# An output naming the description file is refused, as for standard input,
# and the file is left as it was.
run: vellorygen -o radio.vg radio.vg
status: 14
--- stdout
--- stderr
radio.vg: is the description file; not opened for writing
--- file radio.vg
nmodes 1;
=== card
run: vellorygen -r ./radio.vg radio.vg
status: 14
--- stdout
--- stderr
./radio.vg: is the description file; not opened for writing
--- file radio.vg
nmodes 1;
=== version
# Options that end the run end it before the operand is opened.
run: vellorygen nosuch.vg -v
--- stdout
--- stderr
vellorygen v1.20rel
=== dashdash
# After "--" a word is an operand, whatever it looks like.
run: vellorygen -- -s
status: 2
--- stdout
--- stderr
-s: No such file or directory
