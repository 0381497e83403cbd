# shellcheck shell=bash disable=SC2034  # the variables are for the tests that source this
# Sourced by the interop tests: what they share. A peer tool that is missing
# fails the test with the package to install; nothing is skipped.
set -eu
gen=$1 dec=$2 here=$3
# shellcheck source=tests/limits.sh
. "$here/../limits.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# need TOOL PACKAGE
need() {
    command -v "$1" >/dev/null 2>&1 ||
        fail "$1 is not installed; it comes with the Debian package $2 (bash scripts/deps installs it)"
}

# quiet OUT COMMAND ARGS... [< input]: COMMAND must end with status 0 and
# say nothing on standard error; its standard output goes to the file OUT.
quiet() {
    local out=$1 status=0
    shift
    bounded "$@" >"$out" 2>"$tmp/stderr" || status=$?
    [ "$status" -eq 0 ] || fail "$* ended with status $status: $(cat "$tmp/stderr")"
    [ ! -s "$tmp/stderr" ] || fail "$* said on standard error: $(cat "$tmp/stderr")"
}

# saying OUT ERR COMMAND ARGS... [< input]: COMMAND must end with status 0
# and say on standard error what the file ERR holds, no more.
saying() {
    local out=$1 err=$2 status=0
    shift 2
    bounded "$@" >"$out" 2>"$tmp/stderr" || status=$?
    [ "$status" -eq 0 ] || fail "$* ended with status $status: $(cat "$tmp/stderr")"
    cmp -s "$err" "$tmp/stderr" || fail "$* said on standard error: $(cat "$tmp/stderr"), not: $(cat "$err")"
}

# The description files every image test runs: the fixture, and images of
# no record, one, the default 32 blank ones, 128 and 256 defined modes.
descriptions() {
    cp "$here/image.vg" "$tmp/fixture.vg"
    echo 'nmodes 0;' >"$tmp/none.vg"
    printf 'nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; txpl 100.0; };\n' >"$tmp/one.vg"
    : >"$tmp/blank.vg"
    local n i
    for n in 128 256; do
        {
            echo "nmodes $n;"
            for i in $(seq 1 "$n"); do
                printf 'mode %d { txfreq %d.%03d; rxfreq %d.%03d; timeout %d; npscanlist %d %d; txdpl %o; rxpl %s; };\n' \
                    "$i" $((144 + i % 4)) $((i * 5 % 1000)) $((144 + i % 5)) $((i * 35 % 1000)) \
                    $((15 * (i % 32))) $((i % 32 + 1)) $((i % 7 + 1)) $((i * 37 % 511 + 1)) \
                    "$(echo 67.0 100.0 123.0 151.4 203.5 254.1 | cut -d' ' -f$((i % 6 + 1)))"
            done
        } >"$tmp/full$n.vg"
    done
}

# records FILE.vg: the number of records of its image.
records() {
    local n
    n=$(sed -n 's/^nmodes \([0-9]*\);$/\1/p' "$1")
    echo "${n:-32}"
}
