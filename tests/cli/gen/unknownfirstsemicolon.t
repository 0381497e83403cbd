# An unknown word as the first thing of a block, followed by a semicolon:
# reported, then the semicolon alone is a syntax error.
run: vellorygen
status: 14
--- stdin
mode 1 { junk; };
--- stderr
unexpected token junk; expecting mode config statments at line 1
syntax error, unexpected ';' on line 1
