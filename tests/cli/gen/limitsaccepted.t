# The largest values the checks accept: mode 256, NMODES 256, the time-outs
# 0, 15 and 465, GREFFREQ 2147483647.9 (cut to 2147483647); the image has 256
# records.
run: vellorygen
--- stdin
nmodes 256;
greffreq 2147483647.9;
greffreq 1.0;
mode 256 { timeout 465; };
mode 1 { timeout 0; };
mode 2 { timeout 15; };
--- stdout any
