#!/usr/bin/env bash
# The bad inputs too large for a case file, and the runs a case file cannot
# set up (standard input that cannot be read, standard output on a full
# device). Each case builds its input, runs one program on it and checks the
# exit status, the whole standard error and what standard output must hold.
# Every run has a time limit, and every file written a size limit, so that a
# fault that loops fails its case.
#   badinput.sh VELLORYGEN VELLORYDECODE
set -u
gen=$(realpath "$1")
dec=$(realpath "$2")
# shellcheck source=tests/limits.sh
. "$(dirname "$0")/limits.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
# shellcheck source=tests/limits.sh
. "$(dirname "$0")/limits.sh"

fail() {
    echo "FAIL $name: $*"
    failures=$((failures + 1))
}

# run NAME STATUS PROGRAM ARGS...: runs with standard input from "in" (or
# from $stdin when set), standard output to "out" (or $stdout) and standard
# error to "err", then compares the status and the standard error with the
# file "experr".
run() {
    name=$1
    local want=$2
    shift 2
    bounded "$@" <"${stdin:-in}" >"${stdout:-out}" 2>err
    local got=$?
    [ "$got" -eq "$want" ] || fail "status $got, expected $want"
    cmp -s err experr || fail "standard error differs: $(diff experr err | head -5 | cut -c1-200)"
}

# blocks N: the decoded description file holds N mode blocks, all closed.
blocks() {
    local opened closed
    opened=$(grep -c '^mode [0-9]*$' out)
    closed=$(grep -c '^};$' out)
    [ "$opened" -eq "$1" ] && [ "$closed" -eq "$1" ] || fail "$opened blocks ($closed closed), expected $1"
}

# same FILE TEXT: FILE holds exactly TEXT and a newline.
same() {
    printf '%s\n' "$2" | cmp -s - "$1" || fail "$1 differs: $(printf '%s\n' "$2" | diff - "$1" | head -5 | cut -c1-200)"
}

repeat() {
    head -c "$2" /dev/zero | tr '\0' "$1"
}

defaultline='FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25'
defaultsrec=S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F
defaultblock='mode 1
{
	txdpl no;
	txpl no;
	txmpl no;
	rxdpl no;
	rxpl no;
	rxmpl no;
	timeout 0;
	txpower high;
	reffreq 5000;
	scantype none;
	tbscan no;
	npscansource fixed;
	squelchtype stdstd;
	txfreq 146.5200;
	rxfreq 146.5200;
};'

# --- the generator ----------------------------------------------------------

# More than 2^32 empty lines, streamed, and a word after them: its line is
# counted right. Started first, it runs beside the cases below.
manylines=$(((1 << 32) + 2))
{
    yes '' | head -c $((manylines - 1))
    printf 'bogus;\n'
} | runseconds=300 bounded "$gen" -b >lines.out 2>lines.err &
linesjob=$!

# Tokens at the length limit and past it, streamed from a pipe. A match may
# hold a number and the blank or the dots after it; the limit is the token's.
tokenmax=16777216
# tokens HEAD BYTE COUNT TAIL: a mode block on line 3 holding HEAD, COUNT
# times BYTE and TAIL.
tokens() {
    printf 'nmodes 1;\nmode 1\n{ %s' "$1"
    repeat "$2" "$3"
    printf '%s; };\n' "$4"
}
pipecase() {
    local name=$1 want=$2
    shift 2
    stdin=<("$@") run "$name" "$want" "$gen"
}
: >experr
pipecase "a number of 16 MiB digits and a blank is a token" 0 tokens 'p2scanmode ' 7 $tokenmax ' '
printf 'invalid character . at line 3\n%.0s' 1 2 >experr
pipecase "a number of 16 MiB digits and dots after it are tokens" 0 tokens 'p2scanmode ' 7 $tokenmax '..'
echo "token longer than $tokenmax bytes at line 3" >experr
pipecase "a number longer than 16 MiB" 14 tokens '' 7 $((tokenmax + 1)) ''
pipecase "a word longer than 16 MiB" 14 tokens 'x' x $tokenmax ''
pipecase "a decimal number longer than 16 MiB" 14 tokens '1.' 5 $((tokenmax - 1)) ''
pipecase "a string longer than 16 MiB" 14 tokens 'label "' s $((tokenmax + 1)) '"'
pipecase "a string without its closing mark longer than 16 MiB" 14 tokens 'label "' s $((tokenmax + 1)) ''
pipecase "a run of dots longer than 16 MiB" 14 tokens '' . $((tokenmax + 1)) ''
pipecase "a word of 48 MiB" 14 tokens '' y $((3 * tokenmax)) ''
tokens '' 7 $((tokenmax + 1)) '' >in
run "a number longer than 16 MiB from a regular file" 14 "$gen"

# The parser's trace prints a word it still holds after the scanner has read
# a longer one: the word must be its own.
printf 'mode 1 { x y %s; };\n' "$(repeat z 1000)" >in
name="the parser's trace prints each unknown word as it was"
bounded "$gen" -y <in >out 2>err || fail "status $?"
same <(grep -o 'token ERROR ([^)]*)' err | sort -u) "$(printf '%s\n' \
    "token ERROR (x)" "token ERROR (y)" "token ERROR ($(repeat z 1000))")"

# Descriptors 0 to 2 closed at start: no file of the run takes their place,
# and a closed one fails as it always did.
# wantstatus GOT WANT
wantstatus() {
    [ "$1" -eq "$2" ] || fail "status $1, expected $2"
}
printf 'nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; txpl 99.9; };\n' >in
name="a closed standard error: the warning is not written into the card"
bounded "$gen" -r card <in >out 2>&-
wantstatus $? 0
grep -q '^\.nr PS' card || fail "no card"
grep -q 'non-standard' card && fail "the card holds the warning"
name="a closed standard input cannot be read"
bounded "$gen" -r card2 <&- >out 2>err
wantstatus $? 2
same err 'input in flex scanner failed'
[ -s card2 ] && fail "card2 is not empty"
name="a closed standard output cannot hold the image stream"
bounded "$gen" -o img <in >&- 2>err
wantstatus $? 9
same err 'standard output: Bad file descriptor'
[ -e img ] && fail "img was created"
printf '%s\n' "$defaultline" >in
name="the decoder with standard output closed"
bounded "$dec" -f in >&- 2>err
wantstatus $? 9
same err 'standard output: Bad file descriptor'
name="the decoder with standard input closed"
bounded "$dec" <&- >out 2>err
wantstatus $? 9
same err 'standard input: Bad file descriptor'
name="the decoder with standard input and error closed reads its -f file"
bounded "$dec" -f in <&- >out 2>&-
wantstatus $? 0
blocks 1

{
    printf 'nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; label "'
    repeat x 1048576
    printf '"; };\n'
} >in
: >experr
run "a 1 MiB string keeps its first 80 characters as the label" 0 "$gen" -r card
same out "$defaultline"
same <(sed -n 13p card) "$(repeat x 80)"

{
    printf 'mode 1 { txfreq 146.52; rxfreq 146.52; };\n"'
    repeat ' ' 1048576
    printf 'nmodes 1;\n'
} >in
: >experr
run "a 1 MiB string without its closing mark is scanned as statements" 0 "$gen"
same out "$defaultline"

{
    printf 'nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; npscanlist'
    for i in $(seq 0 99999); do printf ' %d' $((i % 32 + 1)); done
    printf '; };\n'
} >in
echo 'scan list longer than 256 entries at line 2; the rest is dropped' >experr
run "a block with 100,000 scan list entries keeps 256" 0 "$gen" -d
same <(grep 'Scan list size' out) $'\tScan list size: 256'
same <(sed -n 4p out) $'\t\t'"$(for i in $(seq 0 255); do printf '%d ' $((i % 32 + 1)); done)"
same <(tail -1 out) "00 00 00 00 FF DF FF DF FF BF FF E1 23 63 4C 25"

printf 'nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; label "%s"; };\n' \
    "$(for i in $(seq 1000); do printf 0123456789; done)" >in
: >experr
run "a label of 10,000 characters keeps its first 80" 0 "$gen" -r card
same <(sed -n 13p card) "$(for i in $(seq 8); do printf 0123456789; done)"

{
    printf 'nmodes 1;\nmode 1 {\n'
    for i in $(seq 100000); do echo "bogus$i"; done
    printf '};\n'
} >in
nearnone='an unknown word: no keyword is near it (vellorygen(5) lists them)'
{
    echo 'unexpected token bogus1; expecting mode config statments at line 3'
    echo "warning: line 3: mode 1: bogus1, $nearnone"
    for i in $(seq 5 100003); do
        echo "unexpected token at line $i"
        echo "warning: line $((i - 1)): mode 1: bogus$((i - 3)), $nearnone"
    done
} >experr
run "100,000 unknown words in a block are each reported and skipped" 0 "$gen"
same out 'FF FF FF FF FF DF FF DF FC BF FF F2 62 0C 31 60'

for i in $(seq 100000); do echo 'bogus;'; done >in
for i in $(seq 100000); do
    echo "unexpected token bogus; expecting global config statements at line $i"
    echo "warning: line $i: bogus, $nearnone"
done >experr
run "100,000 unknown global statements are each reported" 0 "$gen" -b
cmp -s out <(repeat '\377' 512) || fail "not the blank image"

{
    repeat . 1048576
    printf '\nnmodes 1;\n'
} >in
yes 'invalid character . at line 1' | head -n 1048576 >experr
run "a run of 1 MiB of dots is one invalid character after another" 0 "$gen"
same out 'FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF'

mkdir -p adirectory
echo 'input in flex scanner failed' >experr
stdin=adirectory run "a description file that cannot be read" 2 "$gen"

printf 'nmodes 1;\n' >in
echo 'standard output: No space left on device' >experr
stdout=/dev/full run "the image to a full standard output" 28 "$gen" -s
stdout=/dev/full run "the mode dump to a full standard output" 28 "$gen" -d -b

# Outputs that would meet in one file through a symbolic link to no file
# yet, either way round: refused before anything is created.
printf 'nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\n' >in
echo 'card.tr: the image and the reference card would be written into one file' >experr
ln -s card.tr out.hex
run "an -o link to the card's new file" 14 "$gen" -o out.hex -r card.tr
[ -e card.tr ] && fail "card.tr was created"
rm -f out.hex
ln -s out.hex card.tr
run "an -r link to the image's new file" 14 "$gen" -o out.hex -r card.tr
[ -e out.hex ] && fail "out.hex was created"
rm -f card.tr
mkdir -p links
ln -s ../far links/near
ln -s near links/nearer
echo 'far: the image and the reference card would be written into one file' >experr
run "two relative links in a row to the card's new file" 14 "$gen" -r far -o links/nearer
[ -e far ] && fail "far was created"
ln -s ./beside links/dotted
echo 'links/beside: the image and the reference card would be written into one file' >experr
run "a link whose target begins with ./, read from the link's directory" 14 "$gen" -o links/dotted -r links/beside
[ -e links/beside ] && fail "links/beside was created"
ln -s "$PWD/absolute" links/absolute
echo 'links/absolute: the image and the reference card would be written into one file' >experr
run "a link to an absolute path" 14 "$gen" -o absolute -r links/absolute
[ -e absolute ] && fail "absolute was created"
ln -s y links/onebyte
echo 'links/y: the image and the reference card would be written into one file' >experr
run "a link whose target is one byte long" 14 "$gen" -o links/onebyte -r links/y
[ -e links/y ] && fail "links/y was created"
# As many links in a row as the system follows: 40, the last to links/end.
for i in $(seq 1 39); do ln -s "chain$((i + 1))" "links/chain$i"; done
ln -s end links/chain40
echo 'links/end: the image and the reference card would be written into one file' >experr
run "forty links in a row to the card's new file" 14 "$gen" -o links/chain1 -r links/end
[ -e links/end ] && fail "links/end was created"

# An output naming the pipe the description file comes through would wait
# for the end of its own input for ever: refused before anything is opened.
# pipedcase NAME OPTION PATH
pipedcase() {
    echo "$3: is the pipe on standard input; not opened for writing" >experr
    stdin=<(cat in) runseconds=10 run "$1" 14 "$gen" "$2" "$3"
}
pipedcase "-o naming standard input, a pipe" -o /dev/stdin
pipedcase "-r naming standard input, a pipe" -r /dev/stdin
pipedcase "-o naming descriptor 0, a pipe" -o /proc/self/fd/0
mkfifo fifo
cat in >fifo &
echo 'fifo: is the pipe on standard input; not opened for writing' >experr
stdin=fifo runseconds=10 run "-o naming the FIFO on standard input" 14 "$gen" -o fifo
wait $!

# --- the decoder ------------------------------------------------------------

{
    printf 'FF %.0s' $(seq 3333)
    printf 'F\n'
} >in
: >experr
run "a hex line of 10,000 characters is read in pieces of 255" 0 "$dec"
blocks 40

{
    repeat F 10000
    echo
} >in
echo 'invalid hex input line format' >experr
run "a hex line of 10,000 digits is no record" 14 "$dec"
blocks 0

for i in $(seq 0 999); do
    printf 'S113%04X%s%s\n' $((i * 16 % 65536)) "${defaultsrec:8:32}" 00
done >in
echo 'warning: the image holds more than 128 records; records beyond 128 were not decoded' >experr
run "an S-record file of 1,000 lines fills the 128 records" 0 "$dec" -s
blocks 128

printf '%s\nS315FFFFFFF8%s00\nS306FFFFFFFFAA00\nS30AFFFFFFFC1122334455\n' "$defaultsrec" \
    "$(repeat A 32)" >in
echo 'warning: the image holds more than 128 records; records beyond 128 were not decoded' >experr
run "S3 addresses near 0xFFFFFFFF do not wrap to the start of the image" 0 "$dec" -s
blocks 128
same <(sed -n '5,/^};$/p' out) "$defaultblock"

perl -e 'srand(6); print map { chr(int(rand(256))) } 1 .. 4096' >in
echo 'warning: the image holds more than 128 records; records beyond 128 were not decoded' >experr
run "4096 random bytes as a binary image: the first 2048 are decoded" 0 "$dec" -b -8
blocks 128

# Lines ended by CR alone, as an old Mac file has them, are lines each, in
# both forms of lines; CR LF and LF end lines beside them.
printf '%s\r' "$defaultline" "$defaultline" "$defaultline" "$defaultline" "$defaultline" >in
: >experr
run "five hex lines ended by CR alone are five records" 0 "$dec"
blocks 5
for i in $(seq 5); do echo "$defaultblock" | sed "1s/1/$i/"; done >want
same <(sed -n '5,$p' out) "$(cat want)"
printf '%s\r' "$defaultsrec" "${defaultsrec/0000/0010}" "${defaultsrec/0000/0020}" >in
run "three S-records ended by CR alone are three records" 0 "$dec" -s
blocks 3
printf '%s\r%s\r\n%s\n' "$defaultline" "$defaultline" "$defaultline" >in
run "CR, CR LF and LF end one line each" 0 "$dec"
blocks 3

# An image file whose name holds line ends: the name stays on its comment
# line, escaped, and the exact decoding gives back the image, not the
# statements in the name.
hostile=$'hb\ntxvcosplit 100.0;\nmode 40 {\t};\r\001\177#'
printf '%s\n' "$defaultline" >"$hostile"
: >experr
stdin=/dev/null run "a file name holding line ends stays on its comment line" 0 "$dec" -e -f "$hostile"
same <(head -1 out) '# vellorygen input file generated by decode from hb\ntxvcosplit 100.0;\nmode 40 {\t};\r\001\177#'
name="the exact decoding of a file named with line ends gives back its image"
bounded "$gen" <out >regen 2>err || fail "status $?"
same regen "$defaultline"

printf '%s\n' "$defaultline" >in
echo 'standard output: No space left on device' >experr
stdout=/dev/full run "the decoded file to a full standard output" 28 "$dec"

wait "$linesjob"
status=$?
name="more than 2^32 lines"
[ "$status" -eq 0 ] || fail "status $status"
same lines.err "unexpected token bogus; expecting global config statements at line $manylines
warning: line $manylines: bogus, $nearnone"
cmp -s lines.out <(repeat '\377' 512) || fail "not the blank image"

[ $failures -eq 0 ] || { echo "$failures failures"; exit 1; }
