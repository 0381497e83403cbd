// The program's output streams, set by main and checked when the run ends:
// the image stream (which shares its descriptor with standard output, so the
// mode dump lands in the same file) and the reference card, each with the
// name a write error is reported under. The program's own: the library
// writes into no file.
#pragma once

#include <cstdio>

extern FILE *goutfile;
extern const char *goutname;
extern FILE *greffile;
extern const char *grefname;
extern FILE *gcsvfile;
extern const char *gcsvname;

// The end of a run: flushes and closes the output streams; a write or close
// that failed is reported as "<name>: <system's text>" and the status
// becomes that error's number. Returns the status the run ends with.
int closeoutputs(int status);
