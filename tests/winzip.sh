#!/usr/bin/env bash
# The zip for Windows as a user gets it: built by cpack and unpacked, it
# holds exactly the two programs, the manual pages as HTML, the README, the
# licence, the examples and the picture of the card. Its programs, run under
# wine from the unpacked folder, write the Linux build's bytes in every
# form, to standard output and to -o and -r files; read a binary image
# through standard input and -f; read a description file with CR LF line
# ends like its LF copy, without a message; and import no DLL but the ones
# Windows has.
#   winzip.sh CMAKE CPACK CPACKCONFIG SOURCEDIR LINUXBUILD WINE OBJDUMP
set -eu
cmake=$1 cpack=$2 config=$3 src=$4 linux=$5 wine=$6 objdump=$7
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "zip: $*" >&2; exit 1; }

"$cpack" -G ZIP --config "$config" -B "$tmp/pkg" >"$tmp/log" 2>&1 ||
    fail "cpack failed: $(cat "$tmp/log")"
zips=("$tmp"/pkg/*.zip)
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || fail "cpack made no single .zip: ${zips[*]}"
mkdir "$tmp/unzipped"
(cd "$tmp/unzipped" && "$cmake" -E tar xf "${zips[0]}") || fail "the zip does not unpack"
top=vellory-1.20-win64
win=$tmp/unzipped/$top
[ -d "$win" ] || fail "no folder $top in the zip: $(ls "$tmp/unzipped")"

examples=$(cd "$src" && printf '%s\n' examples/*.vg)
diff -u <(printf '%s\n' LICENSE README.md doc/card.png $examples man/vellorydecode.1.html \
        man/vellorygen.1.html man/vellorygen.5.html vellorydecode.exe vellorygen.exe | LC_ALL=C sort) \
    <(cd "$win" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the zip's files differ from the expected set"
for f in LICENSE README.md doc/card.png $examples; do
    cmp "$src/$f" "$win/$f" || fail "$f differs"
done
for page in vellorygen.1 vellorydecode.1 vellorygen.5; do
    mandoc -Thtml "$src/man/$page" | cmp - "$win/man/$page.html" || fail "$page.html differs"
done

# Both programs link the C++ and thread libraries in: only Windows' own.
for exe in vellorygen.exe vellorydecode.exe; do
    "$objdump" -p "$win/$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' >"$tmp/dlls"
    [ -s "$tmp/dlls" ] || fail "$exe: objdump finds no imports"
    if grep -viqx -e KERNEL32.dll -e msvcrt.dll "$tmp/dlls"; then
        fail "$exe imports a DLL Windows does not have: $(grep -vix -e KERNEL32.dll -e msvcrt.dll "$tmp/dlls")"
    fi
done

# same NAME PROGRAM ARGS... [< input]: the program from the zip, run under
# wine in its folder, ends with the Linux program's status and writes its
# standard output and error byte for byte (the decoder's time line aside),
# the program named as typed on Linux.
# Both runs start in a directory of their own, so files they write compare
# afterwards.
same() {
    local name=$1 prog=$2 lstatus=0 wstatus=0
    shift 2
    mkdir -p "$tmp/linux/$name" "$tmp/windows/$name"
    cat >"$tmp/stdin"
    (cd "$tmp/linux/$name" && exec -a "$prog" "$linux/$prog" "$@" <"$tmp/stdin" >.stdout 2>.stderr) ||
        lstatus=$?
    (cd "$tmp/windows/$name" && "$wine" "$win/$prog.exe" "$@" <"$tmp/stdin" >.stdout 2>.stderr) ||
        wstatus=$?
    [ "$lstatus" -eq "$wstatus" ] || fail "$prog $*: status $wstatus on Windows, $lstatus on Linux"
    if [ "$prog" = vellorydecode ]; then
        sed -i '3s/.*/(time)/' "$tmp/linux/$name/.stdout" "$tmp/windows/$name/.stdout"
    fi
    diff -r "$tmp/linux/$name" "$tmp/windows/$name" >/dev/null ||
        fail "$prog $*: the output differs from Linux: $(cmp "$tmp/linux/$name"/.stdout "$tmp/windows/$name"/.stdout)"
}

# An image with every byte a text stream would change: LF, CR and ^Z.
{
    echo "nmodes 128;"
    for i in $(seq 1 128); do
        printf 'mode %d { txfreq %d.%03d; rxfreq %d.%03d; timeout %d; npscanlist %d %d; txdpl %o; };\n' \
            "$i" $((144 + i % 4)) $((i * 5 % 1000)) $((144 + i % 5)) $((i * 35 % 1000)) \
            $((15 * (i % 32))) $((i % 32 + 1)) $((i % 7 + 1)) $((i * 37 % 512 + 1))
    done
} >"$tmp/bytes.vg"
"$linux/vellorygen" -b <"$tmp/bytes.vg" >"$tmp/bytes.bin" 2>/dev/null
for byte in 0a 0d 1a; do
    xxd -p -c1 "$tmp/bytes.bin" | grep -qx $byte || fail "the test image holds no byte $byte"
done

for form in -b -x -s; do
    same "highband$form" vellorygen $form <"$win/examples/highband.vg"
    same "bytes$form" vellorygen $form <"$tmp/bytes.vg"
done
same files vellorygen -d -b -o image.bin -r card.tr <"$win/examples/mixedbands.vg"
same usage vellorygen -q </dev/null
same decode-b vellorydecode -H -b <"$tmp/bytes.bin"
same decode-f vellorydecode -f "$tmp/bytes.bin" -b -H </dev/null
"$linux/vellorygen" -s <"$tmp/bytes.vg" >"$tmp/bytes.s19" 2>/dev/null
same decode-s vellorydecode -s -H <"$tmp/bytes.s19"
same decode-usage vellorydecode -x -L </dev/null

# A description file saved with CR LF line ends reads as its LF copy there.
sed 's/$/\r/' "$win/examples/highband.vg" >"$tmp/crlf.vg"
(cd "$tmp/windows" && "$wine" "$win/vellorygen.exe" -b <"$tmp/crlf.vg" >crlf.bin 2>crlf.err) ||
    fail "vellorygen on the CR LF description file ended with status $?"
[ ! -s "$tmp/windows/crlf.err" ] ||
    fail "vellorygen on the CR LF description file: $(cat "$tmp/windows/crlf.err")"
cmp "$tmp/linux/highband-b/.stdout" "$tmp/windows/crlf.bin" ||
    fail "the CR LF description file gives another image"
