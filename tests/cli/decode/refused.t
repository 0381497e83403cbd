# Lines that are no line of the image form: the header lines are written,
# then the run stops at the first bad line, before any mode block.
include: ../decoded.inc
status: 14
--- stdout
{head}
--- stderr
invalid hex input line format
=== hexcomment
# A comment line is no hex line.
run: vellorydecode -h
--- stdin
# image
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
=== hexemptyline
# A hex image whose last line is empty is refused before any block.
run: vellorydecode
--- stdin
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25

=== hexabovebyte
# A value above FF is no byte of a record: the line is refused.
run: vellorydecode
--- stdin
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF 1FF DF FF DF FF BF FF E1 23 63 4C 25
=== srecemptyline
# An empty line is no S-record.
run: vellorydecode -s
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F

=== sreclowercase
# A lower-case "s" starts no S-record.
run: vellorydecode -s
--- stdin
s1130000ffffffffffdfffdfffbfffe123634c259f
=== randomhex
# The random bytes of binary_random read as hex lines: the first line is
# refused, after the header lines and before any mode block, and the
# line that follows names the form it looks like and the option that reads it.
run: vellorydecode -h
--- stdin hex
00 0A 9C 3E 1A D3 0D 7F 80 41 E5 26 B7 5A 0D C4
FE 01 63 5B 9A 72 EF 10 4D 88 0A 2B F0 96 37 00
--- stderr
invalid hex input line format
warning: line 1 of standard input: it looks like a binary image, which -b reads
=== randomsrec
# The random bytes of binary_random read as S-records: the first line is
# refused, after the header lines and before any mode block, and the
# line that follows names the form it looks like and the option that reads it.
run: vellorydecode -s
--- stdin hex
00 0A 9C 3E 1A D3 0D 7F 80 41 E5 26 B7 5A 0D C4
FE 01 63 5B 9A 72 EF 10 4D 88 0A 2B F0 96 37 00
--- stderr
invalid hex input line format
warning: line 1 of standard input: it looks like a binary image, which -b reads
=== srecdatanothex
# A character that is no hex digit in an S-record's data would be read as a
# wrong byte: the line is refused, like a line of no image form.
run: vellorydecode -s
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S1130010FFFFZ1B8FFDFFFBFFFE123634C25000000004E
=== srecaddressnothex
# In the address, it would drop the record without a word.
run: vellorydecode -s
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S11300x0FFFFFFFFFFDFFFDFFFBFFFE123634C258F
=== sreccountnothex
# In the count, likewise.
run: vellorydecode -s
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S1-30010FFFFFFFFFFDFFFDFFFBFFFE123634C258F
