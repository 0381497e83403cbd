# Both files on a full device: each is reported.
run: vellorygen -o /dev/full -r /dev/full
status: 28
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
/dev/full: No space left on device
/dev/full: No space left on device
