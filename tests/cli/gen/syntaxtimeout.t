# After TIMEOUT an INTEGER.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { timeout no; };
--- stderr
syntax error, unexpected NO, expecting INTEGER on line 1
