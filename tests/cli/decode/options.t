# How the decoder takes its options: each case decodes the same blank
# record with neither tone, named in the header by where it was read.
include: ../decoded.inc
--- stdout
{head}
mode 1
{notone}
=== badoption
# A bad option is reported with the usage text, without a newline, and the run
# goes on with binary input.
run: vellorydecode -x -b
--- stdin hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr noeol
vellorydecode: invalid option -- 'x'
decode [-LHUW8bsh] [-f inputfile]
=== flongname
# A -f name longer than 256 characters is opened as named and named in full.
run: vellorydecode -f {source}
set: source ././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././././img.hex
--- input {source}
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
=== formatlastwins
# Of -b, -s and -h the last one given wins.
run: vellorydecode -b -s -h
--- stdin
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
=== ftwice
# A second -f replaces the first as input and in the header.
run: vellorydecode -f a.hex -f b.hex
set: source b.hex
--- input a.hex
FF FF FF FF F1 B8 FF DF FF BF FF E1 23 63 4C 25
--- input b.hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
