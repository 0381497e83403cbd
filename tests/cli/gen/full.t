# Outputs on a full device: each file is reported under its name, and the
# status is the system's error number.
status: 28
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
/dev/full: No space left on device
=== outputandcard
# Both files on a full device: each is reported.
run: vellorygen -o /dev/full -r /dev/full
--- stderr
/dev/full: No space left on device
/dev/full: No space left on device
=== outputdump
# The dump and the image share the -o file, so a full device is reported
# once, under its name.
run: vellorygen -d -o /dev/full
--- stdin
nmodes 2;
mode 1 { txfreq 146.52; rxfreq 146.52; };
