# A NUL byte right before a byte from 0x80 on: each is an invalid character
# of its own (the NUL byte shown escaped), and the scanner's tables are
# never read past their end (the compressed table form did, found by
# fuzzing).
run: vellorygen -b
--- stdin hex
00 FF 20 00 80 0A
--- stdout any
--- stderr hex
69 6E 76 61 6C 69 64 20 63 68 61 72 61 63 74 65
72 20 5C 78 30 30 20 61 74 20 6C 69 6E 65 20 31
0A 69 6E 76 61 6C 69 64 20 63 68 61 72 61 63 74
65 72 20 FF 20 61 74 20 6C 69 6E 65 20 31 0A 69
6E 76 61 6C 69 64 20 63 68 61 72 61 63 74 65 72
20 5C 78 30 30 20 61 74 20 6C 69 6E 65 20 31 0A
69 6E 76 61 6C 69 64 20 63 68 61 72 61 63 74 65
72 20 80 20 61 74 20 6C 69 6E 65 20 31 0A
