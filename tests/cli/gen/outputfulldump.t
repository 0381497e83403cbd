# The dump and the image share the -o file, so a full device is reported
# once, under its name.
run: vellorygen -d -o /dev/full
status: 28
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
/dev/full: No space left on device
