# A NUL byte right before a byte from 0x80 on: each is an invalid character
# of its own, and the scanner's tables are never read past their end (the
# compressed table form did, found by fuzzing).
run: vellorygen -b
--- stdin hex
00 FF 20 00 80 0A
--- stdout any
--- stderr hex
69 6e 76 61 6c 69 64 20 63 68 61 72 61 63 74 65 72 20 00 20 61 74 20 6c 69 6e 65 20 31 0a
69 6e 76 61 6c 69 64 20 63 68 61 72 61 63 74 65 72 20 ff 20 61 74 20 6c 69 6e 65 20 31 0a
69 6e 76 61 6c 69 64 20 63 68 61 72 61 63 74 65 72 20 00 20 61 74 20 6c 69 6e 65 20 31 0a
69 6e 76 61 6c 69 64 20 63 68 61 72 61 63 74 65 72 20 80 20 61 74 20 6c 69 6e 65 20 31 0a
