// The first step of both programs' runs.
#pragma once

#include "options.h"

// Each of descriptors 0, 1 and 2 that the run was started without is opened
// on the null device, so that no file the run opens takes its number (the
// messages would be written into the reference card). It is opened for the
// other direction, so that every use of it fails as it did while closed.
// Returns the descriptors that were closed, one bit each.
int guardstdfds();

// Answers the long option of the words, if any (findlongoption): --help
// with printhelp's text and --version with the version line, on standard
// output, an unknown one with its two lines on standard error. Returns
// which it was: LONGNONE lets the run go on, LONGUNKNOWN ends it as a bad
// command line, the others as a success.
longoption answerlongoption(int argc, char *const *argv, const char *optstring, void (*printhelp)(const char *),
                            const char *versionline);
