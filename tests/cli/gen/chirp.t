# -c writes the image's defined modes as a CHIRP channel list, after the
# image, beside any form; what CHIRP has no column for is in Comment and
# named on standard error. tests/interop/chirp.sh has CHIRP read them.
=== lost
run: vellorygen -b -o image.bin -c list.csv
--- stdin
nmodes 4;
mode 1 { label "Calling, 2 m"; txfreq 146.52; rxfreq 146.52; };
mode 2 { label "Club"; rxfreq 146.94; txfreq 146.34; txpl 100.0; rxpl 100.0; timeout 180;
	scantype nonpri; npscanlist 1 2; };
mode 4 { label "Odd tone"; txfreq 462.55; rxfreq 467.55; txpl 123.4; rxdpl 023; rxdplinv yes;
	txpower low; };
mode 5 { label "Not in the image"; txfreq 146.52; rxfreq 146.52; };
--- file image.bin any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,"Calling, 2 m",146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
2,Club,146.940000,-,0.600000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 2; timeout 180;,,,,
4,Odd tone,467.550000,-,5.000000,Cross,88.5,88.5,023,NR,023,->DTCS,FM,6.25,,Low,txpl 123.4;,,,,
--- stderr
non-standard tx pl 123.4 will be programmed anyway
warning: line 7: mode 5: a block for mode 5, the image holds modes 1 to 4: it is not in the image
list.csv: mode 2: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 2: npscanlist 1 2: CHIRP has no column for it; it is in Comment
list.csv: mode 2: timeout 180: CHIRP has no column for it; it is in Comment
list.csv: mode 4: txpl 123.4: no tone of CHIRP's list, which drops a row that has one; it is in Comment
=== shared
# Every mode scans the same list: CHIRP's Skip holds it, S for the modes
# left out; nothing is lost.
run: vellorygen -c list.csv
--- stdin
nmodes 3;
mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 1 3; };
mode 2 { txfreq 146.55; rxfreq 146.55; scantype nonpri; npscanlist 3 1; };
mode 3 { txfreq 146.58; rxfreq 146.58; scantype nonpri; npscanlist 1 3; };
--- stdout any
--- stderr
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
2,,146.550000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,High,,,,,
3,,146.580000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
=== unwritten
# After a syntax error the list is created empty, as the card is.
run: vellorygen -c list.csv
status: 14
--- stdin
mode 1 { txfreq 146.52 };
--- stderr
syntax error, unexpected '}', expecting ';' on line 1
warning: line 1: mode 1: a ; is missing after the number 146.52
--- file list.csv
=== nodirectory
run: vellorygen -c nodir/list.csv
status: 2
status-windows: 2
--- stdin
mode 1 { txfreq 146.52; };
--- stderr
nodir/list.csv: No such file or directory
=== empty
# An image of no mode: the header alone.
run: vellorygen -c list.csv
--- stdin
nmodes 0;
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
=== settings
# The MPL flags (which a record without a tone or code does not hold), the
# timer, the scan and squelch settings: each in Comment on its own,
# whatever the others hold.
run: vellorygen -c list.csv
--- stdin
nmodes 5;
mode 1 { txfreq 146.52; rxfreq 146.52; rxpl 100.0; rxmpl yes; };
mode 2 { txfreq 146.52; rxfreq 146.52; txpl 100.0; txmpl yes; };
mode 5 { txfreq 146.52; rxfreq 146.52; txmpl yes; rxmpl yes; };
mode 3 { txfreq 146.52; rxfreq 146.52; timeout 465; };
mode 4 { txfreq 146.52; rxfreq 146.52; tbscan yes; npscansource selectable; squelchtype andstd;
	scantype sglpri; p1scanmode 2; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,146.520000,,0.000000,Cross,88.5,100.0,023,NN,023,->Tone,FM,5.00,,High,rxmpl yes;,,,,
2,,146.520000,,0.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,txmpl yes;,,,,
3,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,timeout 465;,,,,
4,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype sglpri; p1scanmode 2; tbscan yes; npscansource selectable; squelchtype andstd;,,,,
5,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
--- stderr
list.csv: mode 1: rxmpl yes: CHIRP has no column for it; it is in Comment
list.csv: mode 2: txmpl yes: CHIRP has no column for it; it is in Comment
list.csv: mode 3: timeout 465: CHIRP has no column for it; it is in Comment
list.csv: mode 4: scantype sglpri: CHIRP has no column for it; it is in Comment
list.csv: mode 4: p1scanmode 2: CHIRP has no column for it; it is in Comment
list.csv: mode 4: tbscan yes: CHIRP has no column for it; it is in Comment
list.csv: mode 4: npscansource selectable: CHIRP has no column for it; it is in Comment
list.csv: mode 4: squelchtype andstd: CHIRP has no column for it; it is in Comment
=== unshared
# Modes that scan lists of their own: Skip cannot hold them, Comment does.
run: vellorygen -c list.csv
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 1; };
mode 2 { txfreq 146.55; rxfreq 146.55; scantype nonpri; npscanlist 1 2; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1;,,,,
2,,146.550000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 2;,,,,
--- stderr
list.csv: mode 1: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 1: npscanlist 1: CHIRP has no column for it; it is in Comment
list.csv: mode 2: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 2: npscanlist 1 2: CHIRP has no column for it; it is in Comment
=== unsharedtype
# One list, but not every mode scans it.
run: vellorygen -c list.csv
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 1 2; };
mode 2 { txfreq 146.55; rxfreq 146.55; scantype none; npscanlist 1 2; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 2;,,,,
2,,146.550000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,npscanlist 1 2;,,,,
--- stderr
list.csv: mode 1: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 1: npscanlist 1 2: CHIRP has no column for it; it is in Comment
list.csv: mode 2: npscanlist 1 2: CHIRP has no column for it; it is in Comment
=== notransmit
# A mode without txfreq transmits on 0 Hz: a split to 0.000000, and the
# reference frequency of the low band that the transmit frequency is in
# gives its receive frequency, as the image holds it. The high band mode
# does not come back from the list: 0 Hz is in the low band.
run: vellorygen -c list.csv
--- stdin
nmodes 2;
mode 1 { rxfreq 42.0; };
mode 2 { rxfreq 146.52; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,42.000000,split,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,,,,,
2,,146.518750,split,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,,,,,
--- stderr
list.csv: mode 2: the transmit frequency is in another band than the receive one: vellorydecode -c leaves the row out
=== edge800
# At 550 MHz exactly, the first frequency of the 800 band, the synthesizer
# does not halve yet; just above it does.
run: vellorygen -c list.csv
--- stdin
nmodes 2;
mode 1 { txfreq 550.0; rxfreq 550.0; };
mode 2 { txfreq 550.0125; rxfreq 550.0125; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,550.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,,,,,
2,,550.012500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,,,,,
=== scanall
# Every mode scans every mode: no row would have S, which reads back as no
# scan; the scan goes into Comment, named.
run: vellorygen -c list.csv
--- stdin
nmodes 3;
mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 1 2 3; };
mode 2 { txfreq 146.55; rxfreq 146.55; scantype nonpri; npscanlist 1 2 3; };
mode 3 { txfreq 146.58; rxfreq 146.58; scantype nonpri; npscanlist 1 2 3; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 2 3;,,,,
2,,146.550000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 2 3;,,,,
3,,146.580000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 2 3;,,,,
--- stderr
list.csv: mode 1: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 1: npscanlist 1 2 3: CHIRP has no column for it; it is in Comment
list.csv: mode 2: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 2: npscanlist 1 2 3: CHIRP has no column for it; it is in Comment
list.csv: mode 3: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 3: npscanlist 1 2 3: CHIRP has no column for it; it is in Comment
=== scanblank
# A list that names a mode the image leaves blank cannot come back by Skip.
run: vellorygen -c list.csv
--- stdin
nmodes 5;
mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 1 2 5; };
mode 2 { txfreq 146.55; rxfreq 146.55; scantype nonpri; npscanlist 1 2 5; };
mode 3 { txfreq 146.58; rxfreq 146.58; scantype nonpri; npscanlist 1 2 5; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 2 5;,,,,
2,,146.550000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 2 5;,,,,
3,,146.580000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 2 5;,,,,
--- stderr
list.csv: mode 1: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 1: npscanlist 1 2 5: CHIRP has no column for it; it is in Comment
list.csv: mode 2: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 2: npscanlist 1 2 5: CHIRP has no column for it; it is in Comment
list.csv: mode 3: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 3: npscanlist 1 2 5: CHIRP has no column for it; it is in Comment
list.csv: the image holds 5 records, the list gives back 3: CHIRP has no column for nmodes 5
=== roundtripbyte
# The image transmits on 50.0 MHz with the VCO range of 49.9975 MHz, which
# no column carries: the byte is named, and the image's length; the two
# frequencies off their steps are said by default.
run: vellorygen -b -o image.bin -c list.csv
--- stdin
mode 1 { rxfreq 52.4075; txfreq 49.9975; };
--- file image.bin any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,52.406250,-,2.406250,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,,,,,
--- stderr
no valid ref. frequencies for 49997500
warning: line 1: mode 1: rxfreq 52.4075, not on a step of the reference frequency 6250 Hz, which txfreq chose: the image receives on 52.40625 MHz
warning: line 1: mode 1: txfreq 49.9975, not on a step of the reference frequency 6250 Hz: the image transmits on 50.0 MHz
list.csv: mode 1: byte 12 of its record: the image holds 76, the list gives back B6; no column of the list carries it
list.csv: the image holds 32 records, the list gives back 1: CHIRP has no column for nmodes 32
=== euro
# A label of 27 three-byte characters is 81 bytes: cut between characters,
# counted in characters; the list is UTF-8.
run: vellorygen -w -c list.csv
--- stdin
nmodes 1;
mode 1 { label "€€€€€€€€€€€€€€€€€€€€€€€€€€€"; txfreq 146.52; rxfreq 146.52; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,€€€€€€€€€€€€€€€€€€€€€€€€€€,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
--- stderr
warning: line 2: mode 1: label of 27 characters (81 bytes), the card holds its first 26 (80 bytes at most)
=== notutf8
# A label of a Latin-1 byte, an overlong form, a surrogate and a code point
# past U+10FFFF: CHIRP refuses a list that is not UTF-8; a character of four
# bytes and one of two stay.
run: vellorygen -c list.csv
--- stdin hex
6e 6d 6f 64 65 73 20 31 3b 0a 6d 6f 64 65 20 31 20 7b 20 6c 61 62 65 6c 20 22 43 61 66 e9 20 e0 80 80 20 ed a0 80 20 f4 90 80 80 20 f0 9f 93 bb 20 c3 a9 22 3b 20 74 78 66 72 65 71 20 31 34 36 2e 35 32 3b 20 72 78 66 72 65 71 20 31 34 36 2e 35 32 3b 20 7d 3b 0a
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,Caf? ??? ??? ???? 📻 é,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
--- stderr
list.csv: mode 1: label "Caf? ??? ??? ???? 📻 é": bytes that are no UTF-8, which CHIRP refuses the whole list for; the list holds ? for each
=== formulas
# Labels a spreadsheet runs as formulas: named, and written as CHIRP reads
# them.
run: vellorygen -c list.csv
--- stdin
nmodes 5;
mode 1 { label "=HYPERLINK(x)"; txfreq 146.52; rxfreq 146.52; };
mode 2 { label "+cmd"; txfreq 146.52; rxfreq 146.52; };
mode 3 { label "-2+3"; txfreq 146.52; rxfreq 146.52; };
mode 4 { label "@SUM(A1)"; txfreq 146.52; rxfreq 146.52; };
mode 5 { label "A=B"; txfreq 146.52; rxfreq 146.52; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,=HYPERLINK(x),146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
2,+cmd,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
3,-2+3,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
4,@SUM(A1),146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
5,A=B,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
--- stderr
list.csv: mode 1: label "=HYPERLINK(x)": opened in a spreadsheet, it is a formula; the list holds it as written, as CHIRP reads it
list.csv: mode 2: label "+cmd": opened in a spreadsheet, it is a formula; the list holds it as written, as CHIRP reads it
list.csv: mode 3: label "-2+3": opened in a spreadsheet, it is a formula; the list holds it as written, as CHIRP reads it
list.csv: mode 4: label "@SUM(A1)": opened in a spreadsheet, it is a formula; the list holds it as written, as CHIRP reads it
=== listedcount
# A tone off CHIRP's list whose count is a listed tone's: the image holds
# that tone, and the list says it in rToneFreq.
run: vellorygen -c list.csv
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; txpl 100.02; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,146.520000,,0.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
--- stderr
non-standard tx pl 100.0 will be programmed anyway
=== quotingandmode32
# A label with a blank at either end is quoted, or a reader would trim it;
# a scan list of its own that names mode 32 keeps it in Comment.
run: vellorygen -c list.csv
--- stdin
nmodes 32;
mode 1 { label "Club "; txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 1 32; };
mode 2 { label " Net"; txfreq 146.55; rxfreq 146.55; };
mode 32 { label "Last"; txfreq 146.58; rxfreq 146.58; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,"Club ",146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,scantype nonpri; npscanlist 1 32;,,,,
2," Net",146.550000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
32,Last,146.580000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
--- stderr
list.csv: mode 1: scantype nonpri: CHIRP has no column for it; it is in Comment
list.csv: mode 1: npscanlist 1 32: CHIRP has no column for it; it is in Comment
=== sharedwith32
# One list that names mode 32, with a mode past 32 to take S: Skip carries
# it, and nothing is said.
run: vellorygen -c list.csv
--- stdin
nmodes 33;
mode 1 { txfreq 146.52; rxfreq 146.52; scantype nonpri; npscanlist 1 32; };
mode 32 { txfreq 146.55; rxfreq 146.55; scantype nonpri; npscanlist 32 1; };
mode 33 { txfreq 146.58; rxfreq 146.58; scantype nonpri; npscanlist 1 32; };
--- stdout any
--- file list.csv
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
1,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
32,,146.550000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,
33,,146.580000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,High,,,,,
