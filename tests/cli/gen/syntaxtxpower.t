# After TXPOWER, HIGH or LOW; an unknown word is not admitted here.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { txpower full; };
--- stderr
syntax error, unexpected ERROR, expecting HIGH or LOW on line 1
