# Line ends of carriage return and line feed: the carriage return is an
# invalid character, printed as itself. On Windows standard input is text,
# and the same lines read as if they ended in line feed alone.
run: vellorygen
--- stdin
nmodes 1;
bogus;
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stderr
invalid character  at line 1
unexpected token bogus; expecting global config statements at line 2
invalid character  at line 2
--- stderr-windows
unexpected token bogus; expecting global config statements at line 2
