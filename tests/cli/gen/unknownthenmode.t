# Inside a block an unknown word directly followed by a mode statement: the
# message without the word, and the statement is read normally.
run: vellorygen
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; junk rxfreq 146.52; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token at line 2
