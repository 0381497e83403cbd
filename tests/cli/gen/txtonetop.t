# The record keeps 13 bits of a transmit tone's count: 453.5 Hz counts 8190
# and is programmed; 453.6 Hz would count 8192 and is out of range, like a
# tone above 907.1 Hz, so 254.1 Hz is programmed in its place.
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; txpl 453.5; };
mode 2 { txfreq 146.52; rxfreq 146.52; txpl 453.6; };
--- stdout
FF FF FF FF 01 A0 FF DF FF BF FF E1 23 63 4C 25
FF FF FF FF 12 AE FF DF FF BF FF E1 23 63 4C 25
--- stderr
non-standard tx pl 453.5 will be programmed anyway
tx pl code 453.600006 is out of range, using 254.1
=== plain
# Without -w the tone the image holds otherwise is said by default, after
# the encoder's own messages.
run: vellorygen
--- stderr
non-standard tx pl 453.5 will be programmed anyway
tx pl code 453.600006 is out of range, using 254.1
--- stderr
warning: line 3: mode 2: txpl 453.6, out of range (18.1 to 453.5 Hz on transmit): the image holds 254.1 Hz
=== lint
# The two transmit tones either side of the record's 13-bit count, with -w:
# the same image and messages, then the two findings.
run: vellorygen -w
--- stderr
non-standard tx pl 453.5 will be programmed anyway
tx pl code 453.600006 is out of range, using 254.1
--- stderr
warning: line 2: mode 1: txpl 453.5, not a standard tone: it is programmed as written
warning: line 3: mode 2: txpl 453.6, out of range (18.1 to 453.5 Hz on transmit): the image holds 254.1 Hz
