# The smallest frequency the scanner keeps, 1 Hz, and one far beyond 32 bits,
# whose low 32 bits in hertz are all 0: both are encoded as low band modes.
run: vellorygen
--- stdin
nmodes 2;
mode 1 { txfreq 0.000001; rxfreq 0.000001; };
mode 2 { txfreq 99999999999999999999.0; rxfreq 99999999999999999999.0; };
--- stdout
FF FF FF FF FF DF FF DF FC BF FF F2 62 0C 71 50
FF FF FF FF FF DF FF DF FC BF FF F2 62 0C 31 60
--- stderr
no valid ref. frequencies for 1
warning: line 2: mode 1: txfreq 0.000001, not on a step of the reference frequency 6250 Hz: the image transmits on 0.00625 MHz
warning: line 2: mode 1: rxfreq 0.000001, not on a step of the reference frequency 6250 Hz, which txfreq chose: the image receives on 0.0 MHz
warning: line 3: mode 2: txfreq 100000000000000000000.0, more hertz than the record's 32 bits hold: the image holds 0.0 MHz
warning: line 3: mode 2: rxfreq 100000000000000000000.0, more hertz than the record's 32 bits hold: the image holds 0.0 MHz
