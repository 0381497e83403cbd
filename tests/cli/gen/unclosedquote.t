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
unexpected token junk; expecting global config statements at line 3
