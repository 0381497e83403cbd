# Exactly 128 records fill the buffer without a warning.
run: vellorydecode -b -f img.bin
mask: # Decoded (Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}
--- input img.bin hex
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
--- stdout
# vellorygen input file generated by decode from img.bin
# Radio type defaulted to high band
<masked>

mode 1
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 2
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 3
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 4
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 5
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 6
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 7
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 8
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 9
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 10
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 11
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 12
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 13
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 14
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 15
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 16
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 17
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 18
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 19
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 20
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 21
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 22
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 23
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 24
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 25
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 26
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 27
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 28
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 29
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 30
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 31
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 32
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 33
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 34
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 35
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 36
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 37
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 38
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 39
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 40
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 41
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 42
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 43
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 44
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 45
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 46
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 47
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 48
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 49
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 50
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 51
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 52
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 53
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 54
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 55
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 56
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 57
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 58
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 59
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 60
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 61
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 62
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 63
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 64
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 65
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 66
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 67
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 68
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 69
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 70
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 71
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 72
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 73
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 74
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 75
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 76
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 77
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 78
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 79
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 80
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 81
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 82
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 83
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 84
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 85
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 86
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 87
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 88
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 89
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 90
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 91
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 92
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 93
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 94
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 95
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 96
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 97
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 98
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 99
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 100
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 101
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 102
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 103
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 104
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 105
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 106
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 107
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 108
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 109
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 110
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 111
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 112
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 113
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 114
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 115
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 116
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 117
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 118
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 119
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 120
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 121
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 122
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 123
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 124
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 125
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 126
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 127
{
	txdpl 000;
	txmpl no;
	rxdpl 000;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype nonpri;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
};
mode 128
{
	npscanlist 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32;
	txpl 907.1;
	txmpl yes;
	rxpl 267.8;
	rxmpl yes;
	timeout 465;
	txpower low;
	reffreq 6250;
	scantype dblpri;
	tbscan yes;
	p1scanmode 1;
	p2scanmode 1;
	npscansource selectable;
	squelchtype andor;
	txfreq   0.0000;
	rxfreq -53.9000;
};
