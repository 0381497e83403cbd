# -o and -r naming one file that does not exist yet: refused, nothing created.
run: vellorygen -o out -r ./out
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
./out: the image and the reference card would be written into one file
--- file out absent
