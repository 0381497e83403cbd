# A -f file that does not exist: the system error text and number, no output.
run: vellorydecode -f nosuch.hex
status: 2
--- stderr
nosuch.hex: No such file or directory
