# After SCANTYPE five tokens are admitted, and none is listed.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { scantype yes; };
--- stderr
syntax error, unexpected YES on line 1
