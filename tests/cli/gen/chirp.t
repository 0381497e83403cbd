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
warning: line 7: mode 5: a block for mode 5, the image holds modes 1 to 4: it is not in the image
non-standard tx pl 123.4 will be programmed anyway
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
# gives its receive frequency, as the image holds it.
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
