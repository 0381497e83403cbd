# A description file named by the operand reads as standard input does: CR
# LF like LF.
run: vellorygen radio.vg
--- input radio.vg
nmodes 1;
bogus;
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stderr
unexpected token bogus; expecting global config statements at line 2
warning: line 2: bogus, an unknown word: no keyword is near it (vellorygen(5) lists them)
