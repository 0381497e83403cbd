# Description files that set nothing: every setting at its default, 32 blank
# records.
run: vellorygen
--- stdout repeat 32
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
=== empty
# An empty description file: every setting at its default, 32 blank records.
--- stdin
=== commentsonly
# Comments and empty lines only, the last comment without its line end.
--- stdin noeol
# a comment

   # another; "quoted" {}
	# last
