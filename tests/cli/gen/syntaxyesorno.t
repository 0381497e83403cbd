# After TBSCAN (and the other yes-or-no keywords) YES, NO or an unknown word.
# No image is written; the run ends with status 14.
run: vellorygen
status: 14
--- stdin



mode 1 { tbscan high; };
--- stderr
syntax error, unexpected HIGH, expecting YES or NO or ERROR on line 4
