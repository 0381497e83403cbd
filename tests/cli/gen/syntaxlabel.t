# After LABEL a STRING: a word without quotation marks is not one.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin




mode 1 { label Simplex; };
--- stderr
syntax error, unexpected ERROR, expecting STRING on line 5
