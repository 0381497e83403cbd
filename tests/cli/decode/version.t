# -v prints the version and ends the run before anything is read.
run: vellorydecode -H -v -f nosuch
--- stderr
vellorydecode v1.20rel
