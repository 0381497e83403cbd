# Hex lines: what a line may hold, and what ends the image.
include: ../decoded.inc
=== linemax
# A line of exactly 255 characters is one line, its newline no empty line.
run: vellorydecode
--- stdin
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25                                                                                                                                                                                                                
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- stdout
{notonezeros}
=== longline
# A line longer than 255 characters is read in pieces of 255; here each piece
# holds one record.
run: vellorydecode
--- stdin
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25                                                                                                                                                                                                                00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- stdout
{notonezeros}
=== seventeen
# A seventeenth number on a hex line is ignored.
run: vellorydecode
--- stdin
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25 00
ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff
--- stdout
{head}
mode 1
{notone}
mode 2
{erased}
