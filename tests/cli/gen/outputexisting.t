# The -o file is emptied before it is written.
run: vellorygen -o image.hex
--- input image.hex
old contents
of several lines
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
--- stdin
nmodes 1;
--- file image.hex
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
