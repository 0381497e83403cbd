#!/usr/bin/env bash
# Installs the project as a user would and checks what lands where: exactly
# the two programs, their manual pages and their bash completions, and the
# installed programs must run; the package must pass lintian.
#   install.sh prefix CMAKE BUILDDIR SOURCEDIR   cmake --install into a
#                                                temporary prefix
#   install.sh deb CPACK CPACKCONFIG SOURCEDIR   build the .deb with cpack,
#                                                check its listing and lintian's
#                                                verdict, unpack it
set -eu
how=$1 tool=$2 config=$3 src=$4
# shellcheck source=tests/limits.sh
. "$src/tests/limits.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$how: $*" >&2; exit 1; }

files=(
    bin/vellorydecode
    bin/vellorygen
    share/bash-completion/completions/vellorydecode
    share/bash-completion/completions/vellorygen
    share/doc/vellory/changelog.gz
    share/doc/vellory/copyright
    share/man/man1/vellorydecode.1.gz
    share/man/man1/vellorygen.1.gz
    share/man/man5/vellorygen.5.gz
)

# checktree PREFIX: the installed files are exactly the expected ones, the
# pages and completions are the project's own, and the programs work.
checktree() {
    local prefix=$1 out
    diff -u <(printf '%s\n' "${files[@]}") \
        <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
        fail "installed files differ from the expected set"
    for page in vellorygen.1 vellorydecode.1 vellorygen.5; do
        gzip -dc "$prefix/share/man/man${page##*.}/$page.gz" | cmp "$src/man/$page" - ||
            fail "$page differs"
    done
    gzip -dc "$prefix/share/doc/vellory/changelog.gz" | cmp "$src/packaging/changelog" - ||
        fail "changelog differs"
    cmp "$src/packaging/copyright" "$prefix/share/doc/vellory/copyright" || fail "copyright differs"
    for prog in vellorygen vellorydecode; do
        [ -x "$prefix/bin/$prog" ] || fail "$prog is not executable"
        cmp "$src/completion/$prog" "$prefix/share/bash-completion/completions/$prog" ||
            fail "completion of $prog differs"
        out=$(bounded "$prefix/bin/$prog" -v 2>&1) || fail "$prog -v ended with status $?"
        [ "$out" = "$prog v1.20rel" ] || fail "$prog -v printed: $out"
    done
    out=$(bounded "$prefix/bin/vellorygen" < "$src/examples/highband.vg" |
        bounded "$prefix/bin/vellorydecode" -H) || fail "installed programs failed on highband.vg"
    grep -qx $'\trxfreq 146.9400;' <<< "$out" || fail "installed programs decoded: $out"
    out=$(bash -c 'for f in "$1"/share/bash-completion/completions/*; do source "$f"; done
        complete -p vellorygen vellorydecode' _ "$prefix") || fail "completions do not load"
}

case $how in
prefix)
    "$tool" --install "$config" --prefix "$tmp/prefix" > "$tmp/log" ||
        fail "cmake --install failed: $(cat "$tmp/log")"
    checktree "$tmp/prefix"
    ;;
deb)
    # Built under umask 000, which must not show in the package.
    (umask 000 && "$tool" -G DEB --config "$config" -B "$tmp/pkg") > "$tmp/log" 2>&1 ||
        fail "cpack failed: $(cat "$tmp/log")"
    debs=("$tmp"/pkg/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = vellory ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.20 ] || fail "package version: $(dpkg-deb -f "$deb" Version)"
    # Every entry is owned by root; the files are exactly the expected ones
    # under /usr, and the only directories are the ones that hold them.
    dpkg-deb -c "$deb" > "$tmp/listing"
    awk '$2 != "root/root" { print "not owned by root: " $0; bad = 1 } END { exit bad }' \
        "$tmp/listing" || fail "wrong owner"
    diff -u <(printf './usr/%s\n' "${files[@]}") \
        <(awk '$1 !~ /^d/ { print $6 }' "$tmp/listing" | LC_ALL=C sort) ||
        fail "the package's files differ from the expected set"
    diff -u <(printf './usr/%s\n' "${files[@]}" |
            awk -F/ '{ d = "./"; for (i = 2; i < NF; i++) { d = d $i "/"; print d } }' |
            LC_ALL=C sort -u) \
        <(awk '$1 ~ /^d/ && $6 != "./" { print $6 }' "$tmp/listing" | LC_ALL=C sort) ||
        fail "the package holds directories of its own"
    # Directories and programs 0755, every other file 0644.
    awk '$6 ~ /^\.\/usr\/bin\/./ ? $1 != "-rwxr-xr-x" : $1 !~ /^(drwxr-xr-x|-rw-r--r--)$/ {
            print "wrong mode: " $0; bad = 1 } END { exit bad }' "$tmp/listing" || fail "wrong modes"
    # Debian's own checker: no error and no warning (its notes are allowed).
    lintian --fail-on error,warning "$deb" > "$tmp/lintian" 2>&1 ||
        fail "lintian rejects the package: $(grep -v '^running with root' "$tmp/lintian")"
    dpkg-deb -x "$deb" "$tmp/root"
    checktree "$tmp/root/usr"
    ;;
*)
    fail "unknown way of installing"
    ;;
esac
