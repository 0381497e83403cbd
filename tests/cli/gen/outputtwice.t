# Each -o takes effect when it is reached: the first file is created empty,
# the second gets the image.
run: vellorygen -o first.hex -o second.hex
--- stdin
nmodes 1;
--- file first.hex
--- file second.hex
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
