# After P1SCANMODE or P2SCANMODE an INTEGER.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { p2scanmode; };
--- stderr
syntax error, unexpected ';', expecting INTEGER on line 1
