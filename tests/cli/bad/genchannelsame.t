# The channel list named into the file of another output: refused before
# anything is opened, the file untouched.
run: vellorygen -r img -c img
status: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- input img
keep
--- file img
keep
--- stderr
img: the reference card and the channel list would be written into one file
=== card
=== cardnew
# Neither exists yet: one name in one directory.
run: vellorygen -c new -r ./new
--- input img
--- file img any
--- file new absent
--- stderr
new: the reference card and the channel list would be written into one file
=== image
run: vellorygen -c img -o ./img
--- stderr
img: the image and the channel list would be written into one file
=== imagenew
run: vellorygen -o new -c ./new
--- input img
--- file img any
--- file new absent
--- stderr
./new: the image and the channel list would be written into one file
=== standardoutput
run: vellorygen -c .stdout
--- stderr
.stdout: the image and the channel list would be written into one file
--- file img any
