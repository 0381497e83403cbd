# After the message of a syntax error or of an unknown word, a hint says the
# slip in the language's words, with its line and mode, in the form of the
# lint's warnings. It is said by default: each case runs without -w as well,
# with the same messages, image and status.
run: vellorygen -w
same without: -w
status: 14
=== real
# A whole number where a real one is needed.
--- stdin
mode 1 {
	txpl 100;
};
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE or NO on line 2
warning: line 2: mode 1: txpl 100, a whole number where a number with a decimal point is needed: write 100.0
=== realglobal
--- stdin
nmodes 2;

greffreq 5000;
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 3
warning: line 3: greffreq 5000, a whole number where a number with a decimal point is needed: write 5000.0
=== whole
# And the other way round.
--- stdin
nmodes 32.0;
--- stderr
syntax error, unexpected DOUBLE, expecting INTEGER on line 1
warning: line 1: nmodes 32.0, a number with a decimal point where a whole number is needed: write 32
=== wholefraction
--- stdin
mode 12 { reffreq 6.25; };
--- stderr
syntax error, unexpected DOUBLE, expecting INTEGER on line 1
warning: line 1: mode 12: reffreq 6.25, a number with a decimal point where a whole number is needed
=== wholenodigit
# Without a digit before the decimal point there is no whole number to write.
--- stdin
nmodes .0;
--- stderr
syntax error, unexpected DOUBLE, expecting INTEGER on line 1
warning: line 1: nmodes .0, a number with a decimal point where a whole number is needed
=== comma
# A decimal comma.
--- stdin
mode 2 {
	rxfreq 146.52;
	txfreq 146,52;
};
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 3
warning: line 3: mode 2: txfreq 146,52, a decimal comma: write 146.52
=== commaonedigit
--- stdin
mode 2 { rxfreq 146,5; };
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 1
warning: line 1: mode 2: rxfreq 146,5, a decimal comma: write 146.5
=== commaearlier
# A comma after an earlier number is none of this one's.
--- stdin
mode 2 {
	npscanlist 1,5;
	rxfreq 146;
};
--- stderr
invalid character , at line 2
syntax error, unexpected INTEGER, expecting DOUBLE on line 3
warning: line 3: mode 2: rxfreq 146, a whole number where a number with a decimal point is needed: write 146.0
=== commanodigit
# A comma that no digit follows is no decimal comma.
--- stdin
mode 2 { rxfreq 146,; };
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 1
warning: line 1: mode 2: rxfreq 146, a whole number where a number with a decimal point is needed: write 146.0
=== misspelt
# A misspelt keyword, where the message names no word: the word and the
# nearest keyword.
--- stdin
mode 1 {
	rxfreq 146.52;
	txfrq 146.52;
};
--- stderr
unexpected token at line 3
warning: line 3: mode 1: txfrq, an unknown word: did you mean txfreq?
syntax error, unexpected DOUBLE on line 3
=== misspeltfirst
--- stdin
mode 1 {
	TXFRQ 146.52;
};
--- stderr
unexpected token TXFRQ; expecting mode config statments at line 2
warning: line 2: mode 1: TXFRQ, an unknown word: did you mean txfreq?
syntax error, unexpected DOUBLE on line 2
=== misspeltglobal
--- stdin
nmode 3;
--- stderr
unexpected token nmode; expecting global config statements at line 1
warning: line 1: nmode, an unknown word: did you mean nmodes?
syntax error, unexpected INTEGER, expecting ';' on line 1
=== misspeltelsewhere
# A statement misspelt where it does not belong: the nearest keyword, and
# where it stands.
--- stdin
txfrq 146.52;
--- stderr
unexpected token txfrq; expecting global config statements at line 1
warning: line 1: txfrq, an unknown word: did you mean txfreq? That is a statement of a mode, inside a mode block
syntax error, unexpected DOUBLE, expecting ';' on line 1
=== misspeltelsewhereblock
# Nearer a global keyword than any of a mode.
--- stdin
mode 4 {
	txfreq 146.52;
	greffrq 5000.0;
};
--- stderr
unexpected token at line 3
warning: line 3: mode 4: greffrq, an unknown word: did you mean greffreq? That is a global statement, outside the mode blocks
syntax error, unexpected DOUBLE on line 3
=== misspeltvalue
# An unknown value word is skipped and the image written: status 0.
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
	squelchtype stdsdt;
};
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token stdsdt; expecting squelch type at line 5
warning: line 5: mode 1: squelchtype stdsdt, an unknown word, skipped: the image holds squelchtype stdstd; did you mean stdstd?
=== misspeltvalues
# Each place's own words: a letter missing, a letter too many.
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
	npscansource fxed;
	tbscan yess;
};
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token fxed; expecting SELECTABLE or FIXED at line 5
warning: line 5: mode 1: npscansource fxed, an unknown word, skipped: the image holds npscansource fixed; did you mean fixed?
unexpected token yess; expecting YES or NO at line 6
warning: line 6: mode 1: tbscan yess, an unknown word, skipped: the image holds tbscan no; did you mean yes?
=== misspeltnotadmitted
# Where the grammar takes no unknown word, the words it takes.
--- stdin
mode 1 { txpower hihg; };
--- stderr
syntax error, unexpected ERROR, expecting HIGH or LOW on line 1
warning: line 1: mode 1: hihg, an unknown word: did you mean high?
=== unknown
# A word near no keyword.
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
	tbscan maybe;
};
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token maybe; expecting YES or NO at line 5
warning: line 5: mode 1: tbscan maybe, an unknown word, skipped: the image holds tbscan no (vellorygen(5) lists the words)
=== unknownshort
# A word of two slips in four letters is near no keyword.
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
	tbscan yeah;
};
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token yeah; expecting YES or NO at line 5
warning: line 5: mode 1: tbscan yeah, an unknown word, skipped: the image holds tbscan no (vellorygen(5) lists the words)
=== unknownswapped
# Three pairs of letters swapped are too many for a near keyword.
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
	npscansource eslcetbale;
};
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token eslcetbale; expecting SELECTABLE or FIXED at line 5
warning: line 5: mode 1: npscansource eslcetbale, an unknown word, skipped: the image holds npscansource fixed (vellorygen(5) lists the words)
=== unknownlong
# Words of 24 letters are measured against the keywords, longer ones not.
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
	abcdefghijklmnopqrstuvwx;
	abcdefghijklmnopqrstuvwxy;
};
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token abcdefghijklmnopqrstuvwx at line 5
warning: line 5: mode 1: abcdefghijklmnopqrstuvwx, an unknown word: no keyword is near it (vellorygen(5) lists them)
unexpected token abcdefghijklmnopqrstuvwxy at line 6
warning: line 6: mode 1: abcdefghijklmnopqrstuvwxy, an unknown word: no keyword is near it (vellorygen(5) lists them)
=== unknownlongnextline
# A word longer than the 40 bytes its token keeps, with the ; after it on the
# next line: the hint still finds the word's token, and names its line.
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
	abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz
;
};
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz at line 6
warning: line 5: mode 1: abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz, an unknown word: no keyword is near it (vellorygen(5) lists them)
=== unknownlongtwoinalist
# Two unknown words in a scan list, the same in their first 36 bytes and not
# in the 37th: the second is not taken for the first, and its own line named.
# Without -w: the list that is not scanned would be said under -w only.
run: vellorygen
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
	npscanlist 1 abcdefghijklmnopqrstuvwxyzabcdefghijx
	abcdefghijklmnopqrstuvwxyzabcdefghijy;
};
--- stdout
7F FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token abcdefghijklmnopqrstuvwxyzabcdefghijx; expecting an integer at line 5
warning: line 5: mode 1: abcdefghijklmnopqrstuvwxyzabcdefghijx, an unknown word in a scan list: it holds mode numbers
unexpected token abcdefghijklmnopqrstuvwxyzabcdefghijy; expecting an integer at line 6
warning: line 6: mode 1: abcdefghijklmnopqrstuvwxyzabcdefghijy, an unknown word in a scan list: it holds mode numbers
=== unknowntwo
# Two unknown words in a row: each is named, on the line where it stands
# (the message names the line of the word after it).
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52;
	rxfreq 146.52;
	tbscna
	maybe;
};
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token at line 6
warning: line 5: mode 1: tbscna, an unknown word: did you mean tbscan?
unexpected token maybe at line 6
warning: line 6: mode 1: maybe, an unknown word: no keyword is near it (vellorygen(5) lists them)
=== semicolon
# A missing ";": the line where it is missing, not the next one.
--- stdin
mode 1 {
	txfreq 146.52;
	rxfreq 146.52
};
--- stderr
syntax error, unexpected '}', expecting ';' on line 4
warning: line 3: mode 1: a ; is missing after the number 146.52
=== semicolonblock
--- stdin
mode 1 {
	txfreq 146.52;
}
mode 2 { };
--- stderr
syntax error, unexpected MODE, expecting ';' on line 4
warning: line 3: mode 1: a ; is missing after a }
=== semicolonglobal
--- stdin
nmodes 1
mode 1 { };
--- stderr
syntax error, unexpected MODE, expecting ';' on line 2
warning: line 1: a ; is missing after the whole number 1
=== brace
# A missing "}": the line where it is missing, and where the block began.
--- stdin
mode 1 {
	txfreq 146.52;
mode 2 {
};
--- stderr
syntax error, unexpected MODE on line 3
warning: line 2: mode 1: a } is missing after the last statement, to end the block of line 1
=== braceend
--- stdin
nmodes 2;
mode 2 {
	txfreq 146.52;
--- stderr
syntax error, unexpected $end on line 4
warning: line 3: mode 2: a } is missing after the last statement, to end the block of line 2
=== leftbrace
--- stdin
mode 1 txfreq 146.52;
--- stderr
syntax error, unexpected TXFREQ, expecting ERROR or '{' on line 1
warning: line 1: mode 1: a { is missing after mode 1, to open its block
=== emptylabel
# An empty label: the second quotation mark opens a string anew, which here
# never ends, and what follows it is read again as statements.
--- stdin
mode 1 {
	label "";
};
--- stderr
syntax error, unexpected ';', expecting STRING on line 2
warning: line 2: mode 1: label "", an empty label: two quotation marks open a text here; for no label leave the statement out
=== emptylabellater
# Here the string runs on to the next quotation mark.
--- stdin
mode 1 {
	label "";
	txfreq 146.52;
	label "Simplex";
};
--- stderr
syntax error, unexpected ERROR, expecting ';' on line 2
warning: line 2: mode 1: label "", an empty label: two quotation marks open a text here; for no label leave the statement out
=== unquoted
# A label without its quotation marks.
--- stdin
mode 1 {
	label Simplex;
};
--- stderr
syntax error, unexpected ERROR, expecting STRING on line 2
warning: line 2: mode 1: label Simplex, a label needs quotation marks: write label "Simplex";
=== nolabel
--- stdin
mode 1 { label; };
--- stderr
syntax error, unexpected ';', expecting STRING on line 1
warning: line 1: mode 1: label without its text: write label "...";
=== globalinblock
# A statement in the wrong place.
--- stdin
mode 1 {
	nmodes 3;
};
--- stderr
syntax error, unexpected NMODES on line 2
warning: line 2: mode 1: nmodes, a global statement: it stands outside the mode blocks
=== globalinblocklast
--- stdin
mode 1 { lbvco3splitrx 1.0; };
--- stderr
syntax error, unexpected LBVCO3SPLITRX on line 1
warning: line 1: mode 1: lbvco3splitrx, a global statement: it stands outside the mode blocks
=== modeoutside
--- stdin
nmodes 1;
txfreq 146.52;
--- stderr
syntax error, unexpected TXFREQ, expecting $end on line 2
warning: line 2: txfreq, a statement of a mode: it stands inside a mode block
=== labeloutside
--- stdin
label "Calling";
--- stderr
syntax error, unexpected LABEL, expecting $end on line 1
warning: line 1: label, a statement of a mode: it stands inside a mode block
=== valueoutside
# A value word is no statement of a mode.
--- stdin
andor;
--- stderr
syntax error, unexpected ANDOR, expecting $end on line 1
warning: line 1: the word andor where the end of the file is wanted
=== words
# Otherwise the tokens the parser names, said as a user would.
--- stdin
mode 1 { timeout no; };
--- stderr
syntax error, unexpected NO, expecting INTEGER on line 1
warning: line 1: mode 1: the word no where a whole number is wanted
=== wordsreal
--- stdin
lbvco2splitrx high;
--- stderr
syntax error, unexpected HIGH, expecting DOUBLE on line 1
warning: line 1: the word high where a number with a decimal point is wanted
=== wordsquoted
# A quoted word is no keyword, however near.
--- stdin
mode 1 { tbscan "yes"; };
--- stderr
syntax error, unexpected STRING, expecting YES or NO or ERROR on line 1
warning: line 1: mode 1: the quoted text "yes" where yes or no is wanted
=== wordslong
# A long word is cut to its first 37 bytes.
--- stdin
mode 1 { txpower abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz; };
--- stderr
syntax error, unexpected ERROR, expecting HIGH or LOW on line 1
warning: line 1: mode 1: the unknown word abcdefghijklmnopqrstuvwxyzabcdefghijk... where high or low is wanted
=== wordsstring
# A hint is one line, whatever the text holds: a line end shows escaped.
--- stdin
mode "o
ne" { };
--- stderr
syntax error, unexpected STRING, expecting INTEGER on line 1
warning: line 1: the quoted text "o\nne" where a whole number is wanted
=== wordsend
--- stdin
mode 1 { txdpl
--- stderr
syntax error, unexpected $end, expecting INTEGER or NO on line 2
warning: line 2: mode 1: the end of the file where a whole number or no is wanted
=== wordsmany
--- stdin
mode 1 { npscansource yes; };
--- stderr
syntax error, unexpected YES, expecting SELECTABLE or FIXED or ERROR on line 1
warning: line 1: mode 1: the word yes where selectable or fixed is wanted
=== wordsnone
# Where the parser names nothing it wants, as it admits too many tokens to
# list: the words of the place.
--- stdin
mode 1 { txfreq 146.52; ; };
--- stderr
syntax error, unexpected ';' on line 1
warning: line 1: mode 1: a ; where a statement of the mode or the } of its block is wanted
=== wordsnonescantype
--- stdin
mode 1 { scantype yes; };
--- stderr
syntax error, unexpected YES on line 1
warning: line 1: mode 1: the word yes where none, nonpri, sglpri or dblpri is wanted
=== wordsnonebrace
--- stdin
mode 1 { mode 2 { }; };
--- stderr
syntax error, unexpected MODE on line 1
warning: line 1: mode 1: the word mode where a statement of the mode or the } of its block is wanted
=== units
# A unit after a number: the statement without it, its keyword two tokens
# before the unit.
--- stdin
mode 1 {
	txpl 100.0 Hz;
};
--- stderr
syntax error, unexpected ERROR, expecting ';' on line 2
warning: line 2: mode 1: txpl 100.0 Hz, units are not written: write txpl 100.0;
=== unitsjoined
--- stdin
mode 1 { rxfreq 146.52MHz; };
--- stderr
syntax error, unexpected ERROR, expecting ';' on line 1
warning: line 1: mode 1: rxfreq 146.52 MHz, units are not written: write rxfreq 146.52;
=== unitswhole
--- stdin
mode 1 { timeout 30 s; };
--- stderr
syntax error, unexpected ERROR, expecting ';' on line 1
warning: line 1: mode 1: timeout 30 s, units are not written: write timeout 30;
=== unitsglobal
--- stdin
greffreq 5000.0 hz;
--- stderr
syntax error, unexpected ERROR, expecting ';' on line 1
warning: line 1: greffreq 5000.0 hz, units are not written: write greffreq 5000.0;
=== nounit
# A word after a number that is no unit: the ; is missing.
--- stdin
mode 1 { txpl 100.0 hertzz; };
--- stderr
syntax error, unexpected ERROR, expecting ';' on line 1
warning: line 1: mode 1: a ; is missing after the number 100.0
=== labelwords
# An unquoted label of several words: all of them quoted, as written, up to
# the end of the statement.
--- stdin
mode 1 {
	label Club  rpt 2;
};
--- stderr
syntax error, unexpected ERROR, expecting STRING on line 2
warning: line 2: mode 1: label Club  rpt 2, a label needs quotation marks: write label "Club  rpt 2";
=== labelkeyword
# The first word a keyword, the rest to the end of the line: as written.
--- stdin
mode 1 { label High Power
	txfreq 146.52; };
--- stderr
syntax error, unexpected HIGH, expecting STRING on line 1
warning: line 1: mode 1: label High Power, a label needs quotation marks: write label "High Power";
=== valueprefix
# A value word that a word of the place begins, too far for a slip: the word
# it may be, and what the mode keeps instead, an earlier statement's value.
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52; rxfreq 146.52;
	scantype sglpri; p1scanmode 1;
	scantype nonpriority;
};
--- stdout
FF FF FF FF FF DF FF DF FF 7F E0 E1 23 63 4C 25
--- stderr
unexpected token nonpriority; expecting scan type at line 5
warning: line 5: mode 1: scantype nonpriority, an unknown word, skipped: the image holds scantype sglpri; did you mean nonpri?
=== valueprefixshort
# A word that begins a word of the place.
status: 0
--- stdin
nmodes 1; mode 1 { txfreq 146.52; rxfreq 146.52; squelchtype and; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token and; expecting squelch type at line 1
warning: line 1: mode 1: squelchtype and, an unknown word, skipped: the image holds squelchtype stdstd; did you mean andstd?
=== statementprefix
# A statement's keyword that begins the word, too far for a slip.
--- stdin
mode 1 { rxfrequency 146.52; };
--- stderr
unexpected token rxfrequency; expecting mode config statments at line 1
warning: line 1: mode 1: rxfrequency, an unknown word: did you mean rxfreq?
syntax error, unexpected DOUBLE on line 1
=== commalong
# A decimal comma of many digits: the number to write only where it is
# whole; past the hints' room, the comma named.
--- stdin
mode 2 { rxfreq 146,5212345678901234567890; };
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 1
warning: line 1: mode 2: rxfreq 146,5212345678901234567890, a decimal comma: write 146.5212345678901234567890
=== commalonger
--- stdin
mode 2 { rxfreq 146,521234567890123456789012345678901234567890123456789; };
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 1
warning: line 1: mode 2: rxfreq 146,5212345678901234567890123456789012345678901..., a decimal comma: write a decimal point in its place
=== commalongwhole
--- stdin
mode 2 { rxfreq 1234567890123456789012345678901234567890123,5; };
--- stderr
syntax error, unexpected INTEGER, expecting DOUBLE on line 1
warning: line 1: mode 2: rxfreq 1234567890123456789012345678901234567...,5, a decimal comma: write a decimal point in its place
=== tieinblock
# A word as near a statement of the mode as a global one: the block's
# wins, and outside a block the global one.
--- stdin
mode 1 { rreffreq 5000; };
--- stderr
unexpected token rreffreq; expecting mode config statments at line 1
warning: line 1: mode 1: rreffreq, an unknown word: did you mean reffreq?
syntax error, unexpected INTEGER on line 1
=== tieoutside
--- stdin
rreffreq 5000.0;
--- stderr
unexpected token rreffreq; expecting global config statements at line 1
warning: line 1: rreffreq, an unknown word: did you mean greffreq?
syntax error, unexpected DOUBLE, expecting ';' on line 1
=== firstnearglobal
# The block's first statement near a global keyword only.
--- stdin
mode 1 { nmode 3; };
--- stderr
unexpected token nmode; expecting mode config statments at line 1
warning: line 1: mode 1: nmode, an unknown word: did you mean nmodes? That is a global statement, outside the mode blocks
syntax error, unexpected INTEGER on line 1
=== firstnearmode
# And near the mode's word, after "mode".
--- stdin
mode 1 { mdoe 3; };
--- stderr
unexpected token mdoe; expecting mode config statments at line 1
warning: line 1: mode 1: mdoe, an unknown word: did you mean mode? That is a global statement, outside the mode blocks
syntax error, unexpected INTEGER on line 1
=== valuewords
# Each small set of value words, each word nearest a slip of its own.
status: 0
--- stdin
nmodes 1;
mode 1 {
	txfreq 146.52; rxfreq 146.52;
	scantype dblpir; scantype sglpr; scantype nnoe;
	npscansource selectible; npscansource fixd;
	squelchtype andro; squelchtype adnstd; squelchtype stdsd;
	tbscan noo; tbscan yse;
};
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token dblpir; expecting scan type at line 4
warning: line 4: mode 1: scantype dblpir, an unknown word, skipped: the image holds scantype none; did you mean dblpri?
unexpected token sglpr; expecting scan type at line 4
warning: line 4: mode 1: scantype sglpr, an unknown word, skipped: the image holds scantype none; did you mean sglpri?
unexpected token nnoe; expecting scan type at line 4
warning: line 4: mode 1: scantype nnoe, an unknown word, skipped: the image holds scantype none; did you mean none?
unexpected token selectible; expecting SELECTABLE or FIXED at line 5
warning: line 5: mode 1: npscansource selectible, an unknown word, skipped: the image holds npscansource fixed; did you mean selectable?
unexpected token fixd; expecting SELECTABLE or FIXED at line 5
warning: line 5: mode 1: npscansource fixd, an unknown word, skipped: the image holds npscansource fixed; did you mean fixed?
unexpected token andro; expecting squelch type at line 6
warning: line 6: mode 1: squelchtype andro, an unknown word, skipped: the image holds squelchtype stdstd; did you mean andor?
unexpected token adnstd; expecting squelch type at line 6
warning: line 6: mode 1: squelchtype adnstd, an unknown word, skipped: the image holds squelchtype stdstd; did you mean andstd?
unexpected token stdsd; expecting squelch type at line 6
warning: line 6: mode 1: squelchtype stdsd, an unknown word, skipped: the image holds squelchtype stdstd; did you mean stdstd?
unexpected token noo; expecting YES or NO at line 7
warning: line 7: mode 1: tbscan noo, an unknown word, skipped: the image holds tbscan no; did you mean no?
unexpected token yse; expecting YES or NO at line 7
warning: line 7: mode 1: tbscan yse, an unknown word, skipped: the image holds tbscan no; did you mean yes?
=== valueoneletter
# One letter begins many words: it is near none of them, and stands for none.
status: 0
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; tbscan y; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token y; expecting YES or NO at line 2
warning: line 2: mode 1: tbscan y, an unknown word, skipped: the image holds tbscan no (vellorygen(5) lists the words)
