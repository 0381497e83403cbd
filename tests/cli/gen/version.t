# -v prints the version line and ends the run at once: the description file,
# which holds a syntax error here, is not read.
run: vellorygen -v
--- stdin
{
--- stderr
vellorygen v1.20rel
