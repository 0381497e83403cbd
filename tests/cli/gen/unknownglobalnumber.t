# An unknown word where a global statement begins, followed by a number: the
# word is reported, then the number is a syntax error.
run: vellorygen
status: 14
--- stdin
refclock 5000;
--- stderr
unexpected token refclock; expecting global config statements at line 1
syntax error, unexpected INTEGER, expecting ';' on line 1
