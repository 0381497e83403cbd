# A time-out above 465.
# Status 14, nothing is written.
run: vellorygen
status: 14
--- stdin
mode 1 { timeout 480; };
--- stderr
timeout value 480 invalid at line 1; must be 0-465, evenly divisible by 15 seconds
