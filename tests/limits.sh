# shellcheck shell=bash
# Sourced by the test scripts: bounds on every run of a built program, so
# that a fault that loops fails its test instead of filling the disk. Every
# file a script or its programs write stays under 256 MiB (ulimit counts
# blocks of 1 KiB), and bounded ends a run after runseconds (default 60).
ulimit -f $((256 * 1024))
bounded() {
    timeout "${runseconds:-60}" "$@"
}
