# End of input in an unclosed string and in a comment needs no closing.
run: vellorygen
--- stdin noeol
nmodes 1; "
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
