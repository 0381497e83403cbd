# Without -e as with it, an input that is plainly of another form than the
# one asked for says so after the specified message: a binary image refused
# by a reader of lines, and lines read as a binary image, whose records
# decode as today.
include: ../decoded.inc
=== binaryashex
run: vellorydecode
status: 14
--- stdin hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdout
{head}
--- stderr
invalid hex input line format
warning: line 1 of standard input: it looks like a binary image, which -b reads
=== binaryasintel
run: vellorydecode -i
status: 14
--- stdin hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdout
{head}
--- stderr
invalid Intel HEX input line 1: no colon at its start
warning: line 1 of standard input: it looks like a binary image, which -b reads
=== srecashex
# Another form of lines is named under -e only: its lines are no binary
# image.
run: vellorydecode
status: 14
--- stdin
S00D000076656C6C6F727967656EAB
--- stdout
{head}
--- stderr
invalid hex input line format
=== hexasbinary
run: vellorydecode -b
--- stdin
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdout any
--- stderr
warning: standard input is no binary image: it looks like hex lines, which -h reads
=== srecasbinary
run: vellorydecode -b
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
--- stdout any
--- stderr
warning: standard input is no binary image: it looks like S-records, which -s reads
=== intelasbinary
run: vellorydecode -b
--- stdin
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:00000001FF
--- stdout any
--- stderr
warning: standard input is no binary image: it looks like Intel HEX, which -i reads
=== binaryquiet
# A binary image read as one says nothing.
run: vellorydecode -b
--- stdin hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdout
{head}
mode 1
{notone}
