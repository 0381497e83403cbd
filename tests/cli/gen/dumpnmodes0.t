# NMODES 0: no dump lines, and an empty image.
run: vellorygen -d
--- stdin
nmodes 0;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stdout
