# S-records: addresses, counts and lines in the S-record form.
include: ../decoded.inc
=== gaps
# S-records out of order with a gap: the uncovered record is decoded from zero
# bytes, and a wrong checksum is accepted.
run: vellorydecode -s
--- stdin
S1130020FFFFFFFFF1B8FFDFFFBFFFE123634C25E1
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
--- stdout
{notonezeros}
mode 3
{worked}
=== overlap
# A later record overwrites an earlier one, and the warning names both
# lines and the first address they differ at.
run: vellorydecode -b -s
--- stdin
S1130000FFFFFFFFF1B8FFDFFFBFFFE123634C25D4
S1050004FFDFXX
--- stdout
{head}
mode 1
{notone}
--- stderr
warning: line 2 of standard input gives the byte at address 0x0004 the value FF, which line 1 gave F1; the image holds FF
=== shortcount
# Counts too small for the address and checksum carry no data and leave the
# image as long as it was.
run: vellorydecode -s
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S1000100FF
S1020100FC
S2030001000B
S304000001000A
--- stdout
{head}
mode 1
{notone}
=== nodata
# A record whose count holds the address and checksum alone covers no
# bytes: the image ends where the records with data end.
run: vellorydecode -s
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S10307F005
--- stdout
{head}
mode 1
{notone}
