# Hostile S-records: counts that do not fit, overlaps, a lower end record.
include: ../decoded.inc
=== counts
# Counts 00, 01 and 02 leave no room for the address and checksum of an S1
# record: no data, and the image keeps its length. Count FF promises 252 data
# bytes on a line that holds 16: the rest stay 0, and the image is 252 bytes
# long, 15 whole records.
run: vellorydecode -s
--- stdin
S1FF0000FFFFFFFFFFDFFFDFFFBFFFE123634C25
S1000100
S1010100FE
S1020100FC
--- stdout
{head}
mode 1
{notone}
--- stdout repeat 14 from 2
mode {n}
{zeros}
=== lowerend
# A lower-case "s" ends the run even after good records: all input is read
# before the first block, so no block is printed.
run: vellorydecode -s
status: 14
--- stdin
S00D000076656C6C6F727967656EAB
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S5030001FB
s9030000FC
--- stdout
{head}
--- stderr
invalid hex input line format
=== overlapping
# Records that overlap across record boundaries, in S1 and S3 form: each
# byte holds what the last record gave it. Line 2 gives bytes 8-15 what line
# 1 gave them, without a word; line 4 gives byte 4 another value, and the
# warning names both lines.
run: vellorydecode -s
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S1130008FFBFFFE123634C25FFFFFFFFFFDFFFDF97
S10B0018FFBFFFE123634C2547
S30700000004F138CB
--- stdout
{head}
mode 1
{
	txpl 100.0;
	txmpl yes;
	rxdpl no;
	rxpl no;
	rxmpl no;
{plain}
};
mode 2
{notone}
--- stderr
warning: line 4 of standard input gives the byte at address 0x0004 the value F1, which line 1 gave FF; the image holds F1
