# After a low band split keyword, likewise.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
lbvco2splitrx high;
--- stderr
syntax error, unexpected HIGH, expecting DOUBLE on line 1
