# After SQUELCHTYPE, one of its three words or an unknown word.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin
mode 1 { squelchtype none; };
--- stderr
syntax error, unexpected NONE, expecting STDSTD or ANDSTD or ANDOR or ERROR on line 1
