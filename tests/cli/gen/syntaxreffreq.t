# After REFFREQ an INTEGER: 5000.0 is not one.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { reffreq 5000.0; };
--- stderr
syntax error, unexpected DOUBLE, expecting INTEGER on line 1
