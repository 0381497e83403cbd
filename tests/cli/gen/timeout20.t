# A time-out that is not a multiple of 15.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
mode 1 {
	timeout 20;
};
--- stderr
timeout value 20 invalid at line 2; must be 0-465, evenly divisible by 15 seconds
