# -r takes effect when it is reached: before -v ends the run, the card file is
# created, and stays empty.
run: vellorygen -r card -v
--- stdin
nmodes 1;
--- stderr
vellorygen v1.20rel
--- file card
