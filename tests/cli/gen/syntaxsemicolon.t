# After a complete global statement its semicolon must follow.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
nmodes 1
mode 1 { };
--- stderr
syntax error, unexpected MODE, expecting ';' on line 2
