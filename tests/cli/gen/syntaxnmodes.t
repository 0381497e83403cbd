# After NMODES an INTEGER.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
nmodes 32.0;
--- stderr
syntax error, unexpected DOUBLE, expecting INTEGER on line 1
