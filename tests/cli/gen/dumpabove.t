# A mode above the image size is neither dumped nor written.
run: vellorygen -d
--- stdin
nmodes 1;
mode 2 { txfreq 146.52; rxfreq 146.52; };
--- stdout
Mode 1 not defined
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
