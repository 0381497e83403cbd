# -o and -r naming new files whose names differ only in the dots and blanks
# that end them, or in case: two files on Linux; Windows drops those dots and
# blanks, folds case and would write both into one file, so there the run is
# refused.
run: vellorygen -o out -r {card}
status-windows: 14
--- stdin
nmodes 1;
mode 1 { txfreq 146.52; rxfreq 146.52; };
--- stderr-windows
{card}: the image and the reference card would be written into one file
=== dot
set: card out.
=== dots
set: card out..
=== blank
set: card 'out '
=== dotsblanksandcase
set: card 'OUT. .'
=== case
set: card OUT
