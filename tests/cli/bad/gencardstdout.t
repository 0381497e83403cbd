# -r naming the file that standard output already writes the image into.
run: vellorygen -r .stdout
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr
.stdout: the image and the reference card would be written into one file
