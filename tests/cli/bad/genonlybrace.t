# A file of only "{": a syntax error at once, and no image.
run: vellorygen -o image.hex
status: 14
--- stdin noeol
{
--- stderr
syntax error, unexpected '{', expecting $end on line 1
warning: line 1: a { where the end of the file is wanted
--- file image.hex
