# After NPSCANSOURCE, SELECTABLE, FIXED or an unknown word.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { npscansource yes; };
--- stderr
syntax error, unexpected YES, expecting SELECTABLE or FIXED or ERROR on line 1
