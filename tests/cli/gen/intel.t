# -i writes Intel HEX: one 16-byte data record per mode at its image
# address, then the end record; the last of -b, -x, -s and -i wins.
--- stdin
nmodes 3;
mode 1 { txfreq 146.52; rxfreq 146.52; };
mode 3 { txfreq 146.52; rxfreq 146.52; txpl 100.0; };
--- define records noeol
:10000000FFFFFFFFFFDFFFDFFFBFFFE123634C25A3
:10001000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0
:10002000FFFFFFFFF1B8FFDFFFBFFFE123634C25B8
:00000001FF
=== intel
run: vellorygen -i
--- stdout
{records}
=== afterbinary
run: vellorygen -b -s -i
--- stdout
{records}
=== thenhex
run: vellorygen -i -x
--- stdout
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF F1 B8 FF DF FF BF FF E1 23 63 4C 25
=== none
# An image of no record is the end record alone.
run: vellorygen -i
--- stdin
nmodes 0;
--- stdout
:00000001FF
