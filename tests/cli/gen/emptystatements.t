# A semicolon alone at global level is an empty statement.
run: vellorygen
--- stdin
;
nmodes 1;;
;
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
