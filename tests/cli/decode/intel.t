# Intel HEX (-i): data records of any length and order, start address
# records passed over, extended address records, the checksum checked.
include: ../decoded.inc
=== anyorder
# Records split and out of order, with both start address records; the
# record no data covers is decoded from zero bytes.
run: vellorydecode -i
--- stdin
:0400000500000100F6
:07002000FFFFFFFFF1B8FF35
:09002700DFFFBFFFE123634C255C
:0400000300000000F9
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:00000001FF
--- stdout
{notonezeros}
mode 3
{worked}
=== extended
# A linear base of 0, then a segment base of 0x0002: 32 bytes on.
run: vellorydecode -i
--- stdin
:020000040000FA
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:020000020002FA
:10000000FFFFFFFFF1B8FFDFFFBFFFE123634C25D8
:00000001FF
--- stdout
{notonezeros}
mode 3
{worked}
=== afterend
# Nothing after the end record is read.
run: vellorydecode -i
--- stdin
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:00000001FF
:10001000FFFFFFFFF1B8FFDFFFBFFFE123634C25C8
this is no record
--- stdout
{head}
mode 1
{notone}
=== beyond
# Data at 64 KiB lies beyond the records the decoder holds: the image
# reaches as far as they do.
run: vellorydecode -i
--- stdin
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:020000040001F9
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:00000001FF
--- stdout any
--- stderr
warning: the image holds more than 128 records; records beyond 128 were not decoded
=== noend
# Without the end record the file may be cut short: decoded, and said.
run: vellorydecode -i
--- stdin
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
--- stdout
{head}
mode 1
{notone}
--- stderr
warning: the Intel HEX input has no end record; it may be cut short
=== empty
# An empty input holds no record, and no end record is missed.
run: vellorydecode -i
--- stdout
{head}
=== nodata
# A data record of no data covers no bytes, wherever its address: the image
# ends where the records with data end.
run: vellorydecode -i
--- stdin
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:0007F00009
:00000001FF
--- stdout
{head}
mode 1
{notone}
=== cralone
# CR alone ends a line, as in the other forms.
run: vellorydecode -i
--- stdin hex
3a 31 30 30 30 30 30 30 30 46 46 46 46 46 46 46
46 46 46 44 46 46 46 44 46 46 46 42 46 46 46 45
31 32 33 36 33 34 43 32 35 41 33 0d 3a 30 30 30
30 30 30 30 31 46 46 0d
--- stdout
{head}
mode 1
{notone}
=== overlap
# Two data records that give one address different bytes: the later is
# kept, and the warning names both lines; the same byte given again is no
# news.
run: vellorydecode -i
--- stdin
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:02000400FFDF1C
:02000400F1B851
:00000001FF
--- stdout
{head}
mode 1
{
	txpl 100.0;
	txmpl no;
	rxdpl no;
	rxpl no;
	rxmpl no;
{plain}
};
--- stderr
warning: line 3 of standard input gives the byte at address 0x0004 the value F1, which line 2 gave FF; the image holds F1
