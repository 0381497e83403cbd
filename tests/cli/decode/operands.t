# The file operand names the image file as -f does, before or after the
# options; "-" is standard input. (A word that was no option used to end the
# options, and standard input was read.)
include: ../decoded.inc
run: vellorydecode img.bin -b
set: source img.bin
--- input img.bin hex
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdin
FF FF FF FF F1 B8 FF DF FF BF FF E1 23 63 4C 25
--- stdout
{head}
mode 1
{notone}
=== after
=== before
run: vellorydecode -b img.bin
=== dash
run: vellorydecode -
set: source 'standard input'
--- stdin
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
=== withf
# A file operand and -f name the input twice: a usage error, before any
# output.
run: vellorydecode -f img.bin img.bin
status: 14
--- stdout
--- stderr
vellorydecode: the image file named twice: -f img.bin, and img.bin
=== two
run: vellorydecode -b img.bin more.bin
status: 14
--- stdout
--- stderr
vellorydecode: more than one image file: img.bin, more.bin
=== missing
# A file that cannot be opened, as for -f: no output, the error number.
run: vellorydecode nosuch.hex
status: 2
--- stdout
--- stderr
nosuch.hex: No such file or directory
