# Syntax errors: bison's message with the tokens it would have admitted,
# no image, and status 14 (a file that gave no image is a failed run).
run: vellorygen
status: 14
=== block
# Inside a block, where 24 tokens would be admitted, none is listed:
# a global statement in a block.
--- stdin
mode 1 {
	txfreq 146.52;
	nmodes 3;
};
--- stderr
syntax error, unexpected NMODES on line 3
warning: line 3: mode 1: nmodes, a global statement: it stands outside the mode blocks
=== blocksemicolon
# A semicolon alone inside a block.
--- stdin
mode 1 { txfreq 146.52; ; };
--- stderr
syntax error, unexpected ';' on line 1
warning: line 1: mode 1: a ; where a statement of the mode or the } of its block is wanted
=== dpl
# After TXDPL or RXDPL an INTEGER or NO.
--- stdin
mode 1 { rxdpl yes; };
--- stderr
syntax error, unexpected YES, expecting INTEGER or NO on line 1
warning: line 1: mode 1: the word yes where a whole number or no is wanted
=== end
# The last block without its semicolon, in a file of 11 lines that ends
# with a line end: the end of input is met on line 12.
--- stdin
# the last block
nmodes 2;

mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
};

mode 2 {
	txfreq 146.52;
}
--- stderr
syntax error, unexpected $end, expecting ';' on line 12
warning: line 11: mode 2: a ; is missing after a }
=== erroroutput
# A description file with a syntax error: the message, no image, and an
# empty -o file. A file that gave no image ends the run with status 14.
run: vellorygen -o image.hex -r card
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
greffreq 5000;
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 3
warning: line 3: greffreq 5000, a whole number where a number with a decimal point is needed: write 5000.0
--- file image.hex
--- file card
=== freq
# After TXFREQ or RXFREQ a DOUBLE.
--- stdin
mode 1 { rxfreq 146; };
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 1
warning: line 1: mode 1: rxfreq 146, a whole number where a number with a decimal point is needed: write 146.0
=== global
# Where a global statement would begin: a mode statement at global level.
--- stdin
nmodes 1;
txfreq 146.52;
--- stderr
syntax error, unexpected TXFREQ, expecting $end on line 2
warning: line 2: txfreq, a statement of a mode: it stands inside a mode block
=== greffreq
# After GREFFREQ a DOUBLE: 5000 without its decimal point is not one.
--- stdin


greffreq 5000;
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 3
warning: line 3: greffreq 5000, a whole number where a number with a decimal point is needed: write 5000.0
=== label
# After LABEL a STRING: a word without quotation marks is not one.
--- stdin




mode 1 { label Simplex; };
--- stderr
syntax error, unexpected ERROR, expecting STRING on line 5
warning: line 5: mode 1: label Simplex, a label needs quotation marks: write label "Simplex";
=== mode
# After MODE an INTEGER.
--- stdin
mode one { };
--- stderr
syntax error, unexpected ERROR, expecting INTEGER on line 1
warning: line 1: the unknown word one where a whole number is wanted
=== modenumber
# After MODE and its number, an unknown word or a left brace.
--- stdin
mode 1 txfreq 146.52;
--- stderr
syntax error, unexpected TXFREQ, expecting ERROR or '{' on line 1
warning: line 1: mode 1: a { is missing after mode 1, to open its block
=== modesemicolon
# A mode statement without its semicolon before the right brace.
--- stdin
mode 1 {
	txfreq 146.52;
	rxfreq 146.52
};
--- stderr
syntax error, unexpected '}', expecting ';' on line 4
warning: line 3: mode 1: a ; is missing after the number 146.52
=== nestedmode
# Nor may a block hold another MODE.
--- stdin
mode 1 { mode 2 { }; };
--- stderr
syntax error, unexpected MODE on line 1
warning: line 1: mode 1: the word mode where a statement of the mode or the } of its block is wanted
=== nmodes
# After NMODES an INTEGER.
--- stdin
nmodes 32.0;
--- stderr
syntax error, unexpected DOUBLE, expecting INTEGER on line 1
warning: line 1: nmodes 32.0, a number with a decimal point where a whole number is needed: write 32
=== pl
# After TXPL or RXPL a DOUBLE or NO: a tone needs its decimal point.
--- stdin
mode 1 { txpl 100; };
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE or NO on line 1
warning: line 1: mode 1: txpl 100, a whole number where a number with a decimal point is needed: write 100.0
=== reffreq
# After REFFREQ an INTEGER: 5000.0 is not one.
--- stdin
mode 1 { reffreq 5000.0; };
--- stderr
syntax error, unexpected DOUBLE, expecting INTEGER on line 1
warning: line 1: mode 1: reffreq 5000.0, a number with a decimal point where a whole number is needed: write 5000
=== scanlist
# In a scan list a token that is neither INTEGER nor an unknown word ends
# the list, and the statement's semicolon must follow.
--- stdin
mode 1 { npscanlist 1 2 3.5; };
--- stderr
syntax error, unexpected DOUBLE, expecting ';' on line 1
warning: line 1: mode 1: a ; is missing after the whole number 2
=== scanmode
# After P1SCANMODE or P2SCANMODE an INTEGER.
--- stdin
mode 1 { p2scanmode; };
--- stderr
syntax error, unexpected ';', expecting INTEGER on line 1
warning: line 1: mode 1: a ; where a whole number is wanted
=== scansource
# After NPSCANSOURCE, SELECTABLE, FIXED or an unknown word.
--- stdin
mode 1 { npscansource yes; };
--- stderr
syntax error, unexpected YES, expecting SELECTABLE or FIXED or ERROR on line 1
warning: line 1: mode 1: the word yes where selectable or fixed is wanted
=== scantype
# After SCANTYPE five tokens are admitted, and none is listed.
--- stdin
mode 1 { scantype yes; };
--- stderr
syntax error, unexpected YES on line 1
warning: line 1: mode 1: the word yes where none, nonpri, sglpri or dblpri is wanted
=== semicolon
# After a complete global statement its semicolon must follow.
--- stdin
nmodes 1
mode 1 { };
--- stderr
syntax error, unexpected MODE, expecting ';' on line 2
warning: line 1: a ; is missing after the whole number 1
=== split
# After a low band split keyword, likewise.
--- stdin
lbvco2splitrx high;
--- stderr
syntax error, unexpected HIGH, expecting DOUBLE on line 1
warning: line 1: the word high where a number with a decimal point is wanted
=== squelchtype
# After SQUELCHTYPE, one of its three words or an unknown word.
--- stdin
mode 1 { squelchtype none; };
--- stderr
syntax error, unexpected NONE, expecting STDSTD or ANDSTD or ANDOR or ERROR on line 1
warning: line 1: mode 1: the word none where stdstd, andstd or andor is wanted
=== timeout
# After TIMEOUT an INTEGER.
--- stdin
mode 1 { timeout no; };
--- stderr
syntax error, unexpected NO, expecting INTEGER on line 1
warning: line 1: mode 1: the word no where a whole number is wanted
=== txpower
# After TXPOWER, HIGH or LOW; an unknown word is not admitted here.
--- stdin
mode 1 { txpower full; };
--- stderr
syntax error, unexpected ERROR, expecting HIGH or LOW on line 1
warning: line 1: mode 1: the unknown word full where high or low is wanted
=== yesorno
# After TBSCAN (and the other yes-or-no keywords) YES, NO or an unknown word.
--- stdin



mode 1 { tbscan high; };
--- stderr
syntax error, unexpected HIGH, expecting YES or NO or ERROR on line 4
warning: line 4: mode 1: the word high where yes or no is wanted
