# A file that defines no mode is named: its image is blank records only.
run: vellorygen -w
also without: -w
--- stdout
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stdin
nmodes 2;
--- stderr
warning: standard input defines no mode: the image holds 2 blank records
=== stdin
=== file
run: vellorygen -w radio.vg
--- input radio.vg
nmodes 2;
--- stdin
--- stderr
warning: radio.vg defines no mode: the image holds 2 blank records
=== empty
# nmodes 0 has a warning of its own.
--- stdin
nmodes 0;
--- stdout
--- stderr
warning: line 1: nmodes 0, the image holds no mode
