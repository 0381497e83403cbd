# There is no mode 0: it is refused like a number above 256.
# Status 14, nothing is written.
run: vellorygen -o image.hex
status: 14
--- stdin
mode 0 {
	txfreq 146.52;
};
--- stderr
mode 0 is smaller than 1 at line 3
--- file image.hex
