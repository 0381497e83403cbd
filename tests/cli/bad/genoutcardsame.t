# -o and -r naming one existing file: refused, the file untouched.
run: vellorygen -r img -o img
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
img: the image and the reference card would be written into one file
--- input img
keep
--- file img
keep
