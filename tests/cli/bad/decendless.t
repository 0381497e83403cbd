# An input that never ends (here a device of zero bytes) is read only as
# far as the reader of the form reads: the run ends where it refuses the
# first line, or, of binary, past the largest chip, instead of holding the
# stream in memory until memory runs out.
include: ../decoded.inc
stdin from: /dev/zero
=== hex
run: vellorydecode
status: 14
--- stdout
{head}
--- stderr
invalid hex input line format
warning: line 1 of standard input: it looks like a binary image, which -b reads
=== srec
run: vellorydecode -s
status: 14
--- stdout
{head}
--- stderr
invalid hex input line format
warning: line 1 of standard input: it looks like a binary image, which -b reads
=== intel
run: vellorydecode -i
status: 14
--- stdout
{head}
--- stderr
invalid Intel HEX input line 1: longer than any record
warning: line 1 of standard input: it looks like a binary image, which -b reads
=== binary
run: vellorydecode -b
--- stdout any
--- stderr
warning: the image holds more than 128 records; records beyond 128 were not decoded
