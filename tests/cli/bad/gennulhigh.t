# NUL bytes and bytes from 0x80 on: each one outside a string or comment is
# reported (a NUL byte escaped, the others as they are) and dropped; inside
# a string or a comment they are text. The image is written. The input, bytes in angle brackets:
#   mode 1 {<00> txfreq 146.52; rxfreq 146.52;
#   label "caf<E9> <80>";
#   };<FF><80>
#   # <00><FE> comment
#   nmodes<00> 1;
run: vellorygen
--- stdin hex
6D 6F 64 65 20 31 20 7B 00 20 74 78 66 72 65 71
20 31 34 36 2E 35 32 3B 20 72 78 66 72 65 71 20
31 34 36 2E 35 32 3B 0A 6C 61 62 65 6C 20 22 63
61 66 E9 20 80 22 3B 0A 7D 3B FF 80 0A 23 20 00
FE 20 63 6F 6D 6D 65 6E 74 0A 6E 6D 6F 64 65 73
00 20 31 3B 0A
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr hex
69 6E 76 61 6C 69 64 20 63 68 61 72 61 63 74 65
72 20 5C 78 30 30 20 61 74 20 6C 69 6E 65 20 31
0A 69 6E 76 61 6C 69 64 20 63 68 61 72 61 63 74
65 72 20 FF 20 61 74 20 6C 69 6E 65 20 33 0A 69
6E 76 61 6C 69 64 20 63 68 61 72 61 63 74 65 72
20 80 20 61 74 20 6C 69 6E 65 20 33 0A 69 6E 76
61 6C 69 64 20 63 68 61 72 61 63 74 65 72 20 5C
78 30 30 20 61 74 20 6C 69 6E 65 20 35 0A
