# A comment runs to the end of its line, whatever it holds; every line is
# counted.
run: vellorygen
--- stdin noeol
# TXFREQ 1;
mode 1 { # "a quotation mark
txfreq 146.52; rxfreq 146.52; };
#mode
bogus;
nmodes 1; # no line end
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token bogus; expecting global config statements at line 5
warning: line 5: bogus, an unknown word: no keyword is near it (vellorygen(5) lists them)
