# In a scan list a token that is neither INTEGER nor an unknown word ends
# the list, and the statement's semicolon must follow.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { npscanlist 1 2 3.5; };
--- stderr
syntax error, unexpected DOUBLE, expecting ';' on line 1
