# --help and --version are read before every other option, wherever they
# stand, and print on standard output with status 0; standard input, which
# never ends here, is not read, and no file is opened.
stdin from: /dev/zero
--- stdout
usage: vellorygen [options] [FILE]
Reads the code plug description file FILE (standard input when there is none,
or it is -) and writes the code plug image on standard output.
  -x          the image as hex lines, a mode record a line (the default)
  -b          the image as raw binary
  -s          the image as S-records
  -i          the image as Intel HEX
  -p CHIP     pad the image to a chip's size: 2716 ... 27512, or in bytes
  -o FILE     write the image into FILE
  -r FILE     write the reference card, for tbl and groff, into FILE
  -c FILE     write the image's modes as a CHIRP channel list (CSV) into FILE
  -d          print the mode dump before the image
  -w          also name likely mistakes where values are held as written
  -y          trace the parser on standard error
  -v          print the version on standard error
  -h          print the usage line on standard error and end with status 14
  --help      print this help on standard output
  --version   print the version on standard output
--- define unknown noeol
vellorygen: unrecognized option '{word}'
vellorygen --help lists the options
=== help
run: vellorygen --help
=== helplast
run: vellorygen -o image.hex -r card nosuch.vg -h -q --help
--- file image.hex absent
--- file card absent
=== version
run: vellorygen --version
--- stdout
vellorygen v1.20rel
=== versionfirst
# The first of the two wins.
run: vellorygen -b --version -v --help
--- stdout
vellorygen v1.20rel
=== argument
# The argument of an option is none: here the name of the image file.
run: vellorygen -o --help radio.vg
--- input radio.vg
nmodes 2;
--- stdout
--- file --help
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
=== dashdash
# Nor is an operand after "--".
run: vellorygen -- --help
status: 2
--- stdout
--- stderr
--help: No such file or directory
=== he
# A beginning of a long option's name that no other shares stands for it.
run: vellorygen -b --he
=== vers
run: vellorygen --vers --help
--- stdout
vellorygen v1.20rel
=== foo
# Any other word that begins with "--" is an unknown option, told in long
# option words rather than as the option "-": the run ends before any file
# is opened or read.
run: vellorygen -o image.hex {word} radio.vg
set: word --foo
status: 14
--- input radio.vg
nmodes 2;
--- stdout
--- stderr
{unknown}
--- file image.hex absent
=== longer
# More than the whole name is no beginning of it.
run: vellorygen {word}
set: word --versions
status: 14
--- stdout
--- stderr
{unknown}
=== unknownfirst
# The first long option decides, as --version before --help does.
run: vellorygen {word} --version
set: word --out=image.hex
status: 14
--- stdout
--- stderr
{unknown}
--- file image.hex absent
=== afteroperandlikeo
# A file operand is no group of options: its o does not take the next word
# for its argument.
run: vellorygen radio --help
