// The first step of both programs' runs.
#pragma once

// Each of descriptors 0, 1 and 2 that the run was started without is opened
// on the null device, so that no file the run opens takes its number (the
// messages would be written into the reference card). It is opened for the
// other direction, so that every use of it fails as it did while closed.
// Returns the descriptors that were closed, one bit each.
int guardstdfds();

// --help and --version are read before every other option: whichever of the
// two comes first among the options wins, wherever it stands. The words are
// walked as the option parser walks them with optstring, so that an option's
// argument ("-o --help") and the operands after "--" are not taken for one.
enum longoption { LONGNONE, LONGHELP, LONGVERSION };
longoption findlongoption(int argc, char *const *argv, const char *optstring);
