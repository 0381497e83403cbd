# Inside a block, after a first statement, an unknown word followed by a
# number: the message without the word, then the number is a syntax error.
run: vellorygen
status: 14
--- stdin
mode 1 {
	txfreq 146.52;
	bogus
	5;
};
--- stderr
unexpected token at line 4
syntax error, unexpected INTEGER on line 4
