// Reading a run's options without program-wide state: the long options, and
// the single letters as the GNU C library's getopt reads them (operands
// moved behind the options, its messages), with the reader's place in a
// value of the caller's. Both programs are written against that getopt.
#pragma once

#include "diagnostics.h"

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

// The two lines that answer an unknown long option.
void unknownoption(Diagnostics *messages, const char *program, const char *word);

// Where a reading of the options stands. optind 0 starts it again from the
// first word.
struct Optreader {
    int optind = 1;             // the next word
    const char *optarg = nullptr;
    int optopt = '?';
    const char *nextchar = nullptr; // rest of the option word being read
    int firstnonopt = 1;        // operands passed over, not yet moved behind
    int lastnonopt = 1;         // the options: argv[firstnonopt..lastnonopt)
};

// The next option letter, '?' for an unknown one or one without its
// argument (said to messages unless that is null, under argv[0]), -1 after
// the last. Like getopt, it moves the operands of argv behind the options.
int nextoption(Optreader &r, int argc, char **argv, const char *optstring, Diagnostics *messages);
