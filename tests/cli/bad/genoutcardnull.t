# Both to /dev/null is no clash: nothing is kept in it.
run: vellorygen -o /dev/null -r /dev/null
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
