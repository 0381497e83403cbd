# Binary images: their length in records, and bytes that are line ends elsewhere.
include: ../decoded.inc
# The two line-end cases read the same bytes and print the same blocks.
--- define lineends noeol
{head}
mode 1
{
	npscanlist 1 2 3 4 7 9 10 11 12 14 16 17 18 19 22 24;
{notones}
{plain}
};
mode 2
{notone}
=== 15
# A binary image shorter than one record is refused after the header lines.
run: vellorydecode -b -f img.bin
set: source img.bin
status: 14
--- input img.bin hex
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stdout
{head}
--- stderr
short binary file
=== empty
# An empty binary input is short too.
run: vellorydecode -b
status: 14
--- stdout
{head}
--- stderr
short binary file
=== 500
# A 500-byte binary image: 31 blocks; the last 4 bytes are no whole record.
run: vellorydecode -b -f img.bin
set: source img.bin
--- input img.bin hex repeat 31
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- input img.bin hex
00 00 00 00
--- stdout
{head}
--- stdout repeat 31
mode {n}
{erased}
=== lineends
# Bytes 0D 0A and 1A of a binary image on standard input are read unchanged,
# so the next record keeps its place.
run: vellorydecode -b
--- stdin hex
0D 0A 1A FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdout
{lineends}
=== lineendsfile
# The same from a file named with -f.
run: vellorydecode -f img.bin -b
set: source img.bin
--- input img.bin hex
0D 0A 1A FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdout
{lineends}
=== random
# Random bytes, line ends and NUL bytes among them, are a binary image like
# any other: every record decodes.
run: vellorydecode -b
--- stdin hex
00 0A 9C 3E 1A D3 0D 7F 80 41 E5 26 B7 5A 0D C4
FE 01 63 5B 9A 72 EF 10 4D 88 0A 2B F0 96 37 00
--- stdout
{head}
mode 1
{
	npscanlist 1 2 3 4 5 6 7 8 9 10 11 12 14 16 18 19 23 24 25 26 32;
	txdpl no;
	txpl no;
	txmpl no;
	rxdpl 047;
	rxmpl yes;
	timeout 225;
	txpower low;
	reffreq 6250;
	scantype sglpri;
	tbscan yes;
	p1scanmode 6;
	npscansource fixed;
	squelchtype stdstd;
	txfreq 869.6437;
	rxfreq 550.1125;
};
mode 2
{
	npscanlist 8 9 10 11 12 13 14 15 17 20 21 22 25 27 30;
	txdpl 523;
	txmpl yes;
	rxpl 197.0;
	rxmpl yes;
	timeout 330;
	txpower high;
	reffreq invalid;
	scantype none;
	tbscan yes;
	npscansource selectable;
	squelchtype andor;
	txfreq   0.0000;
	rxfreq -53.9000;
};
