# The VCO split statements set what the encoder compares with. Splits below
# 146.52 MHz give a high band mode the range bits 1 and 2 (byte 11 is 69, not
# E1). The low band splits, in hertz, moved so that a mode falls on their
# other side: 42 MHz gets 2 and 1 (B6, not 7A), 60 MHz 2 and 1 (B6, not
# 3E), 39 MHz 1 and 0 (72, not FA).
run: vellorygen
--- stdin
nmodes 4;
txvcosplit 146.0;
rxvcosplit 146.0;
lbvco1splittx 38000000.0;
lbvco2splittx 41000000.0;
lbvco3splittx 61000000.0;
lbvco1splitrx 40000000.0;
lbvco2splitrx 41000000.0;
lbvco3splitrx 61000000.0;
mode 1 { txfreq 146.52; rxfreq 146.52; };
mode 2 { txfreq 42.0; rxfreq 42.0; };
mode 3 { txfreq 60.0; rxfreq 60.0; };
mode 4 { txfreq 39.0; rxfreq 39.0; };
--- stdout
FF FF FF FF FF DF FF DF FF BF FF 69 23 63 4C 25
FF FF FF FF FF DF FF DF FC BF FF B6 53 0C 03 CA
FF FF FF FF FF DF FF DF FC BF FF B6 44 0C 12 E8
FF FF FF FF FF DF FF DF FC BF FF 72 44 84 31 33
