# -r likewise; the image file named before it has been created.
run: vellorygen -o image.hex -r nodir/card.tr
status: 2
--- stdin
nmodes 1;
--- stderr
nodir/card.tr: No such file or directory
--- file image.hex
