# A quotation mark that no other follows.
=== unclosedatend
# End of input in an unclosed string and in a comment needs no closing.
run: vellorygen
--- stdin noeol
nmodes 1; "
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
=== unclosedquote
# A quotation mark with none after it anywhere: the rest of its line is read
# as ordinary tokens (a comment among them), and the next line normally.
run: vellorygen
--- stdin
"abc; # not a string
nmodes 1;
junk;
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stderr
unexpected token abc; expecting global config statements at line 1
warning: line 1: abc, an unknown word: no keyword is near it (vellorygen(5) lists them)
unexpected token junk; expecting global config statements at line 3
warning: line 3: junk, an unknown word: no keyword is near it (vellorygen(5) lists them)
