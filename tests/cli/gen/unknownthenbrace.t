# An unknown word as the first thing of a block, followed by the right brace,
# is only reported.
include: dumped.inc
run: vellorygen -d
--- stdin
nmodes 1;
mode 1 { junk };
--- stdout
Mode 1:
{defaults}
{zerofreqs}
FF FF FF FF FF DF FF DF FC BF FF F2 62 0C 31 60
--- stderr
unexpected token junk; expecting mode config statments at line 2
