# Keywords in any case; a word directly followed by digits is one word, and
# the word ERROR in any case is an unknown word like any other.
run: vellorygen
--- stdin
NModes 1;
MoDe 1 { TxFreq 146.52; RXFREQ 146.52; };
MODE1;
ErRoR;
error;
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token MODE1; expecting global config statements at line 3
warning: line 3: MODE1, an unknown word: did you mean mode?
unexpected token ErRoR; expecting global config statements at line 4
warning: line 4: ErRoR, an unknown word: no keyword is near it (vellorygen(5) lists them)
unexpected token error; expecting global config statements at line 5
warning: line 5: error, an unknown word: no keyword is near it (vellorygen(5) lists them)
