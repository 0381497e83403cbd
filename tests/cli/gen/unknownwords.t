# Unknown words where the grammar wants another token: what is reported, and what the image keeps.
=== unknownwords
# Unknown words at every place the grammar admits them: each is reported
# with the line the scanner is on, and skipped. After "quux" the next token
# has been read already, so its line is named. A value word that is unknown
# leaves its field as it was (talkback scan stays yes). Mode 3, whose block
# is only an unknown word, and mode 4 are defined with their defaults.
include: dumped.inc
run: vellorygen -d
--- stdin
nmodes 4;
foo;
mode 3 bar;
mode 1 { baz
	txfreq 146.52; rxfreq 146.52; tbscan yes; tbscan maybe;
	qux;
	quux
	npscanlist 1 two 3;
	scantype sometimes; npscansource either; squelchtype loud;
	txdplinv what; rxdplinv what; txmpl what; rxmpl what; rxextender what;
};
mode 4 { baz };
--- stdout
Mode 1:
	Scan list size: 2
	Modes scanned:
		1 3 
{tonesoff}
	Timeout (secs): 0
	TX power: high
	Reference frequency: default
	Scan type: none
	Talkback scan? yes
	Priority 2 scan mode: 32
	Non-priority scan source: fixed
	Squelch type: STD/STD
	Priority 1 scan mode: 32
{simplexfreqs}
Mode 2 not defined
Mode 3:
{defaults}
{zerofreqs}
Mode 4:
{defaults}
{zerofreqs}
5F FF FF FF FF DF FF DF FF 9F FF E1 23 63 4C 25
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF DF FF DF FC BF FF F2 62 0C 31 60
FF FF FF FF FF DF FF DF FC BF FF F2 62 0C 31 60
--- stderr
unexpected token foo; expecting global config statements at line 2
warning: line 2: foo, an unknown word: no keyword is near it (vellorygen(5) lists them)
unexpected token bar; expecting a left brace at line 3
warning: line 3: mode 3: bar, an unknown word where the { of the block is wanted
unexpected token baz; expecting mode config statments at line 4
warning: line 4: mode 1: baz, an unknown word: no keyword is near it (vellorygen(5) lists them)
unexpected token maybe; expecting YES or NO at line 5
warning: line 5: mode 1: tbscan maybe, an unknown word, skipped: the image holds tbscan yes (vellorygen(5) lists the words)
unexpected token qux at line 6
warning: line 6: mode 1: qux, an unknown word: no keyword is near it (vellorygen(5) lists them)
unexpected token at line 8
warning: line 7: mode 1: quux, an unknown word: no keyword is near it (vellorygen(5) lists them)
unexpected token two; expecting an integer at line 8
warning: line 8: mode 1: two, an unknown word in a scan list: it holds mode numbers
unexpected token sometimes; expecting scan type at line 9
warning: line 9: mode 1: scantype sometimes, an unknown word, skipped: the image holds scantype none (vellorygen(5) lists the words)
unexpected token either; expecting SELECTABLE or FIXED at line 9
warning: line 9: mode 1: npscansource either, an unknown word, skipped: the image holds npscansource fixed (vellorygen(5) lists the words)
unexpected token loud; expecting squelch type at line 9
warning: line 9: mode 1: squelchtype loud, an unknown word, skipped: the image holds squelchtype stdstd (vellorygen(5) lists the words)
unexpected token what; expecting YES or NO at line 10
warning: line 10: mode 1: txdplinv what, an unknown word, skipped: the image holds txdplinv no (vellorygen(5) lists the words)
unexpected token what; expecting YES or NO at line 10
warning: line 10: mode 1: rxdplinv what, an unknown word, skipped: the image holds rxdplinv no (vellorygen(5) lists the words)
unexpected token what; expecting YES or NO at line 10
warning: line 10: mode 1: txmpl what, an unknown word, skipped: the image holds txmpl no (vellorygen(5) lists the words)
unexpected token what; expecting YES or NO at line 10
warning: line 10: mode 1: rxmpl what, an unknown word, skipped: the image holds rxmpl no (vellorygen(5) lists the words)
unexpected token what; expecting YES or NO at line 10
warning: line 10: mode 1: rxextender what, an unknown word, skipped: the image holds rxextender yes (vellorygen(5) lists the words)
unexpected token baz; expecting mode config statments at line 12
warning: line 12: mode 4: baz, an unknown word: no keyword is near it (vellorygen(5) lists them)
=== unknownfirstsemicolon
# An unknown word as the first thing of a block, followed by a semicolon:
# reported, then the semicolon alone is a syntax error.
run: vellorygen
status: 14
--- stdin
mode 1 { junk; };
--- stderr
unexpected token junk; expecting mode config statments at line 1
warning: line 1: mode 1: junk, an unknown word: no keyword is near it (vellorygen(5) lists them)
syntax error, unexpected ';' on line 1
=== unknownglobalnumber
# An unknown word where a global statement begins, followed by a number: the
# word is reported, then the number is a syntax error.
run: vellorygen
status: 14
--- stdin
refclock 5000;
--- stderr
unexpected token refclock; expecting global config statements at line 1
warning: line 1: refclock, an unknown word: no keyword is near it (vellorygen(5) lists them)
syntax error, unexpected INTEGER, expecting ';' on line 1
=== unknownlaternumber
# Inside a block, after a first statement, an unknown word followed by a
# number: the message without the word, then the number is a syntax error.
run: vellorygen
status: 14
--- stdin
mode 1 {
	txfreq 146.52;
	bogus
	5;
};
--- stderr
unexpected token at line 4
warning: line 3: mode 1: bogus, an unknown word: no keyword is near it (vellorygen(5) lists them)
syntax error, unexpected INTEGER on line 4
=== unknownthenbrace
# An unknown word as the first thing of a block, followed by the right brace,
# is only reported.
include: dumped.inc
run: vellorygen -d
--- stdin
nmodes 1;
mode 1 { junk };
--- stdout
Mode 1:
{defaults}
{zerofreqs}
FF FF FF FF FF DF FF DF FC BF FF F2 62 0C 31 60
--- stderr
unexpected token junk; expecting mode config statments at line 2
warning: line 2: mode 1: junk, an unknown word: no keyword is near it (vellorygen(5) lists them)
=== unknownthenmode
# Inside a block an unknown word directly followed by a mode statement: the
# message without the word, and the statement is read normally.
run: vellorygen
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; junk rxfreq 146.52; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stderr
unexpected token at line 2
warning: line 2: mode 1: junk, an unknown word: no keyword is near it (vellorygen(5) lists them)
