# A semicolon alone inside a block.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { txfreq 146.52; ; };
--- stderr
syntax error, unexpected ';' on line 1
