# Line ends of carriage return and line feed: the carriage return is part
# of the line end, on every build, as Windows' standard input reads text.
run: vellorygen
--- stdin
nmodes 1;
bogus;
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stderr
unexpected token bogus; expecting global config statements at line 2
warning: line 2: bogus, an unknown word: no keyword is near it (vellorygen(5) lists them)
