# The same for a block that is an unknown word, on the word's line.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
mode 300
nothing;
--- stderr
unexpected token nothing; expecting a left brace at line 2
mode 300 is larger than MAXMODES (256) at line 2
