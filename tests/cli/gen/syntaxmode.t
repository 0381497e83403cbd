# After MODE an INTEGER.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode one { };
--- stderr
syntax error, unexpected ERROR, expecting INTEGER on line 1
