# Intel HEX lines that are no record end the run with status 14 after the
# header lines, naming the line and what is wrong with it.
include: ../decoded.inc
run: vellorydecode -i
status: 14
--- define first noeol
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
--- stdout
{head}
=== checksum
--- stdin
{first}
:10001000FFFFFFFFFFDFFFDFFFBFFFE123634C2500
--- stderr
invalid Intel HEX input line 2: its checksum is wrong
=== nocolon
--- stdin
10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
--- stderr
invalid Intel HEX input line 1: no colon at its start
=== empty
--- stdin
{first}

--- stderr
invalid Intel HEX input line 2: no colon at its start
=== odddigits
--- stdin
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A
--- stderr
invalid Intel HEX input line 1: not pairs of hex digits after the colon
=== nothex
--- stdin
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25AZ
--- stderr
invalid Intel HEX input line 1: not pairs of hex digits after the colon
=== countlong
# The count says 17 bytes, the line holds 16.
--- stdin
:11000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A2
--- stderr
invalid Intel HEX input line 1: its byte count differs from the bytes it holds
=== tooshort
--- stdin
:00000000
--- stderr
invalid Intel HEX input line 1: its byte count differs from the bytes it holds
=== unknowntype
--- stdin
{first}
:00000006FA
--- stderr
invalid Intel HEX input line 2: an unknown record type
=== extendedlength
--- stdin
:03000004000000F9
--- stderr
invalid Intel HEX input line 1: an address record of the wrong length
=== toolong
# 300 data bytes: more than the count byte can say.
--- stdin
:FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
--- stderr
invalid Intel HEX input line 1: longer than any record
=== nulbyte
# A NUL byte is no hex digit: the end record it follows is no record, and
# what comes after it is not passed over unread. The line holds a byte no
# text holds, so it is named as binary.
--- stdin hex
3a 30 30 30 30 30 30 30 31 46 46 00 6a 75 6e 6b
0a
--- stderr
invalid Intel HEX input line 1: not pairs of hex digits after the colon
warning: line 1 of standard input: it looks like a binary image, which -b reads
