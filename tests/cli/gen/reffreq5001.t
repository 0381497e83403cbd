# A reference frequency other than 4166, 5000 or 6250.
# Status 14, nothing is written.
run: vellorygen -r card
status: 14
--- stdin






mode 1 {
	reffreq 5001;
};
--- stderr
reference frequency 5001 is invalid at line 8
--- file card
