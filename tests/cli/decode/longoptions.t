# --help and --version are read before every other option, wherever they
# stand, and print on standard output with status 0; standard input, which
# never ends here, is not read, and a bad option is not reached.
stdin from: /dev/zero
--- stdout
usage: vellorydecode [options] [FILE]
Reads a code plug image from FILE (standard input when there is none, or it
is -) and prints a description file for vellorygen, a mode block a record.
  -L          a low band radio, below 100 MHz
  -H          a high band radio, 100-250 MHz (the default)
  -U          a radio of UHF range 1, 250-420 MHz
  -W          a radio of UHF ranges 2-5, 420-550 MHz
  -8          an 800 band radio, 550-950 MHz
  -h          the image as hex lines (the default)
  -b          the image as raw binary
  -s          the image as S-records
  -i          the image as Intel HEX
  -e          decode exactly: vellorygen makes the same image of the text
  -c          read a CHIRP channel list (CSV) instead of an image
  -f FILE     read the image from FILE
  -v          print the version on standard error
  --help      print this help on standard output
  --version   print the version on standard output
--- define unknown noeol
vellorydecode: unrecognized option '{word}'
vellorydecode --help lists the options
=== help
run: vellorydecode --help
=== helplast
run: vellorydecode -b -x -f nosuch nosuch --help
=== version
run: vellorydecode -e --version --help
--- stdout
vellorydecode v1.20rel
=== argument
# The argument of -f is none: the image file.
run: vellorydecode -f --version
status: 2
--- stdout
--- stderr
--version: No such file or directory
=== he
# A beginning of a long option's name that no other shares stands for it.
run: vellorydecode --he
=== h
run: vellorydecode -b --h
=== vers
run: vellorydecode --vers
--- stdout
vellorydecode v1.20rel
=== v
run: vellorydecode --v --help
--- stdout
vellorydecode v1.20rel
=== file
# Any other word that begins with "--" is an unknown option: the run ends
# before the header, nothing read, rather than reading its letters as
# options (--file would open "ile").
run: vellorydecode {word}
set: word --file
status: 14
--- input ile
FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25
--- stdout
--- stderr
{unknown}
=== foo
run: vellorydecode -e {word}
set: word --foo
status: 14
--- stdout
--- stderr
{unknown}
=== longer
# More than the whole name is no beginning of it.
run: vellorydecode {word}
set: word --helpx
status: 14
--- stdout
--- stderr
{unknown}
=== withvalue
run: vellorydecode {word}
set: word --version=2
status: 14
--- stdout
--- stderr
{unknown}
=== unknownfirst
# The first long option decides, as --help before --version does.
run: vellorydecode -b {word} --help
set: word --foo
status: 14
--- stdout
--- stderr
{unknown}
=== unknownafteroperand
# Options after the file operand are options too.
run: vellorydecode img.hex {word}
set: word --he-
status: 14
--- stdout
--- stderr
{unknown}
=== unknownargument
# As an option's argument it is a name, as --version is.
run: vellorydecode -f --foo
status: 2
--- stdout
--- stderr
--foo: No such file or directory
=== afteroperandlikef
# A file operand is no group of options: its f does not take the next word
# for its argument.
run: vellorydecode radio.f --help
