# A description file named by the operand reads as standard input does: on
# Windows as text, CR LF like LF.
run: vellorygen radio.vg
--- input radio.vg
nmodes 1;
bogus;
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stderr
invalid character  at line 1
unexpected token bogus; expecting global config statements at line 2
invalid character  at line 2
--- stderr-windows
unexpected token bogus; expecting global config statements at line 2
