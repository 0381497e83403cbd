# The buffer holds 128 records: what fills it, and what lies beyond it.
include: ../decoded.inc
# The first 127 blocks of the cases that fill the buffer with all-FF records.
--- define erased127 repeat 127
mode {n}
{erased}
=== binary2048
# Exactly 128 records fill the buffer without a warning.
run: vellorydecode -b -f img.bin
set: source img.bin
--- input img.bin hex repeat 127
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- input img.bin hex
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- stdout
{head}
{erased127}mode 128
{zeros}
=== binary3000
# A 3000-byte binary image: the first 128 records are decoded, and the run
# says that the rest were not.
run: vellorydecode -b -f img.bin
set: source img.bin
--- input img.bin hex
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- input img.bin hex repeat 127
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- input img.bin hex repeat 59
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- input img.bin hex
00 00 00 00 00 00 00 00
--- stdout
{head}
mode 1
{zeros}
--- stdout repeat 127 from 2
mode {n}
{erased}
--- stderr
warning: the image holds more than 128 records; records beyond 128 were not decoded
=== hex129
# A 129th hex line does not fit the buffer: 128 blocks and one warning.
run: vellorydecode
--- stdin repeat 127
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stdin
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- stdin repeat 2
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdout
{head}
{erased127}mode 128
{zeros}
--- stderr
warning: the image holds more than 128 records; records beyond 128 were not decoded
=== srecbeyond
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
=== srecshortbeyond
# A line that ends before the data its count promises, on the buffer's last
# byte: the byte it lacks would lie beyond the buffer, and is no blank
# padding; what it holds stays where it is.
run: vellorydecode -s
--- stdin
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S11307F0FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF05
S10507FFFF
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
=== chip27256
# A dump of a 27256 chip, one mode and blank records to its 32768 bytes:
# the first 128 are decoded, and the blank records beyond them lose nothing,
# so nothing is said; one record that is not blank, the chip's last, is
# warned of.
run: vellorydecode -b -f img.bin
set: source img.bin
--- input img.bin hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- input img.bin hex repeat 2047
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stdout
{head}
mode 1
{notone}
--- stdout repeat 127 from 2
mode {n}
{erased}
=== chip27256last
run: vellorydecode -b -f img.bin
set: source img.bin
--- input img.bin hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- input img.bin hex repeat 2046
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- input img.bin hex
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FE
--- stdout
{head}
mode 1
{notone}
--- stdout repeat 127 from 2
mode {n}
{erased}
--- stderr
warning: the image holds more than 128 records; records beyond 128 were not decoded
=== hexblankbeyond
# Blank hex lines beyond the 128th are quiet too.
run: vellorydecode
--- stdin repeat 127
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stdin
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- stdin repeat 3
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stdout
{head}
{erased127}mode 128
{zeros}
