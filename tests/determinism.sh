#!/usr/bin/env bash
# The same input gives the same output, byte for byte, in every form and run
# after run: each description file is run through the generator in every
# image form, with the mode dump and the reference card, and each image it
# writes through the decoder for every radio type, five times over. The runs
# differ in what a program must not depend on: the size of the environment
# (which moves the stack), the bytes fresh heap memory holds, the locale and
# the time zone. The decoder's third header line holds the time of the run
# and is compared in its form only.
#   determinism.sh VELLORYGEN VELLORYDECODE DESCRIPTIONFILE...
set -u
gen=$(realpath "$1")
dec=$(realpath "$2")
shift 2
# shellcheck source=tests/limits.sh
. "$(dirname "$0")/limits.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
runs=5
dateline='^# Decoded (Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}$'

# Run number $1 of a program, in its own environment.
inenv() {
    local n=$1
    shift
    local zones=(UTC Asia/Tokyo America/St_Johns Pacific/Chatham Europe/Berlin)
    local locales=(C C.UTF-8 POSIX C C.UTF-8)
    env -i PATH="$PATH" PADDING="$(head -c $((n * 997)) /dev/zero | tr '\0' x)" \
        MALLOC_PERTURB_=$((n * 51 + 1)) LC_ALL="${locales[n]}" TZ="${zones[n]}" timeout 60 "$@"
}

# check NAME: every run's files NAME.<run>.* equal those of run 0.
check() {
    local f
    for f in "$work/$1".0.*; do
        for n in $(seq 1 $((runs - 1))); do
            cmp -s "$f" "${f/.0./.$n.}" || {
                echo "FAIL $1: ${f##*.} of run $n differs from run 0"
                failures=$((failures + 1))
            }
        done
    done
}

for vg in "$@"; do
    vg=$(realpath "$vg")
    base=$(basename "$vg" .vg)
    for form in b x s; do
        name=$base-$form
        for n in $(seq 0 $((runs - 1))); do
            (cd "$work" && inenv "$n" "$gen" -"$form" -d -r "$name.$n.card" \
                <"$vg" >"$name.$n.out" 2>"$name.$n.err")
            echo $? >"$work/$name.$n.status"
            # The image alone, written to a file, for the decoder.
            (cd "$work" && inenv "$n" "$gen" -"$form" -o "$name.$n.image" <"$vg" 2>/dev/null)
        done
        check "$name"
        [ -s "$work/$name.0.image" ] || {
            echo "FAIL $name: no image"
            failures=$((failures + 1))
            continue
        }
        decform=$form
        [ "$form" = x ] && decform=h
        for radio in L H U W 8; do
            dname=$name-$radio
            for n in $(seq 0 $((runs - 1))); do
                inenv "$n" "$dec" -"$radio" -"$decform" -f "$work/$name.0.image" \
                    >"$work/$dname.$n.full" 2>"$work/$dname.$n.err"
                echo $? >"$work/$dname.$n.status"
                sed 3d "$work/$dname.$n.full" >"$work/$dname.$n.out"
                sed -n 3p "$work/$dname.$n.full" | grep -Eq "$dateline" || {
                    echo "FAIL $dname: run $n has no date line"
                    failures=$((failures + 1))
                }
                rm "$work/$dname.$n.full"
            done
            check "$dname"
        done
    done
done

[ $failures -eq 0 ] || { echo "$failures failures"; exit 1; }
