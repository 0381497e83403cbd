# An image that cannot be written is reported with the system's text, and
# the status is its error number.
run: vellorygen -o /dev/full
status: 28
--- stdin
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
/dev/full: No space left on device
