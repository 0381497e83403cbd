# Nor may a block hold another MODE.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { mode 2 { }; };
--- stderr
syntax error, unexpected MODE on line 1
