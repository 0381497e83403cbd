# -p pads the image with blank records to the size of a chip, in every
# form; the S-record count counts the padding too.
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- define record noeol
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- define blank noeol
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
=== hex
run: vellorygen -p 48
--- stdout
{record}
{blank}
{blank}
=== binary2716
run: vellorygen -b -p 2716
--- stdout hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdout hex repeat 127
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
=== srec
run: vellorygen -s -p 32
--- stdout
S00D000076656C6C6F727967656EAB
S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
S1130010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEC
S5030002FA
S9030000FC
=== intel
run: vellorygen -i -p 32
--- stdout
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:10001000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0
:00000001FF
=== exact
# An image of the chip's size is the image, unpadded.
run: vellorygen -p 16
--- stdout
{record}
=== last
# The last -p wins.
run: vellorygen -p 27512 -p 32
--- stdout
{record}
{blank}
=== largest
run: vellorygen -s -p 27512
--- stdout any
=== larger
# A chip smaller than the image: no image, no card, status 14.
run: vellorygen -o image.hex -r card.tr -p 16
status: 14
--- stdin
nmodes 2;
--- stderr
-p 16: the image of 2 records, 32 bytes, does not fit in the chip's 16 bytes
--- file image.hex
--- file card.tr
=== larger2716
run: vellorygen -b -p 2716
status: 14
--- stdin
nmodes 129;
--- stderr
-p 2716: the image of 129 records, 2064 bytes, does not fit in the chip's 2048 bytes
=== odd
run: vellorygen -p 100
status: 14
--- stderr
-p 100: a size in bytes must be a multiple of 16, the size of a record
=== nochip
run: vellorygen -p 2716A
status: 14
--- stderr
-p 2716A: neither a chip (2716, 2732, 2764, 27128, 27256, 27512) nor a size in bytes
=== zero
run: vellorygen -p 0
status: 14
--- stderr
-p 0: neither a chip (2716, 2732, 2764, 27128, 27256, 27512) nor a size in bytes
=== negative
run: vellorygen -p -16
status: 14
--- stderr
-p -16: neither a chip (2716, 2732, 2764, 27128, 27256, 27512) nor a size in bytes
=== huge
run: vellorygen -p 65552
status: 14
--- stderr
-p 65552: a size above 65536 bytes is beyond the 16-bit addresses of the image
=== hugedigits
run: vellorygen -p 18446744073709551632
status: 14
--- stderr
-p 18446744073709551632: a size above 65536 bytes is beyond the 16-bit addresses of the image
