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
=== beyond
# S-record data at address 2048 and above does not fit the buffer: the first
# 128 records are decoded, with one warning.
run: vellorydecode -s
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S11307F0FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF05
S1130800FFFFFFFFFFDFFFDFFFBFFFE123634C2597
S113FFF0FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0D
S315FFFFFFF8AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA00
--- stdout
{head}
mode 1
{notone}
--- stdout repeat 126 from 2
mode {n}
{zeros}
--- stdout
mode 128
{erased}
--- stderr
warning: the image holds more than 128 records; records beyond 128 were not decoded
=== overlap
# A later record overwrites an earlier one.
run: vellorydecode -b -s
--- stdin
S1130000FFFFFFFFF1B8FFDFFFBFFFE123634C25D4
S1050004FFDFXX
--- stdout
{head}
mode 1
{notone}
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
