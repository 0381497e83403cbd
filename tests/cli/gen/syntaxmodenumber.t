# After MODE and its number, an unknown word or a left brace.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 txfreq 146.52;
--- stderr
syntax error, unexpected TXFREQ, expecting ERROR or '{' on line 1
