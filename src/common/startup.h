// The first step of both programs' runs.
#pragma once

// Each of descriptors 0, 1 and 2 that the run was started without is opened
// on the null device, so that no file the run opens takes its number (the
// messages would be written into the reference card). It is opened for the
// other direction, so that every use of it fails as it did while closed.
// Returns the descriptors that were closed, one bit each.
int guardstdfds();

// The long options are read before every other option: the first word that
// begins with "--" among the options decides, wherever it stands. It is
// --help or --version, or a unique beginning of one (--he, --vers), or else
// an unknown option, set in *unknown; the single-letter option parser would
// take its letters for options and its tail for an argument (--file opening
// "ile"). The words are walked as the option parser walks them with
// optstring, so that an option's argument ("-o --help") and the operands
// after "--" are not taken for one.
enum longoption { LONGNONE, LONGHELP, LONGVERSION, LONGUNKNOWN };
longoption findlongoption(int argc, char *const *argv, const char *optstring, const char **unknown);

// The two lines that answer an unknown long option, on standard error.
void reportunknown(const char *program, const char *word);
