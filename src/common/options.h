// The options of a run, read as the GNU C library's getopt reads them, but
// from the caller's words and into the caller's value: no state outside the
// call, so that a library may read the options of any number of runs, from
// any thread. The long options (--help, --version) are read first, as both
// programs answer them before anything else.
#pragma once

#include <string>
#include <vector>

// One option as the parser met it. letter '?' is a word the parser refused
// (an unknown letter, or one that lacks its argument); message is then what
// getopt prints for it on standard error, its line end included.
struct Optionword {
    int letter;
    std::string arg;
    std::string message;
};

// The options in the order given, and the operands behind them in theirs.
struct Optionwords {
    std::vector<Optionword> options;
    std::vector<std::string> operands;
};

// words[0] is the program's name, which the messages print. With
// POSIXLY_CORRECT in the environment the options end at the first operand,
// as getopt's do; "--" ends them always.
Optionwords readoptionwords(const std::vector<std::string> &words, const char *optstring);

// The long options are read before every other option: the first word that
// begins with "--" among the options decides, wherever it stands. It is
// --help or --version, or a unique beginning of one (--he, --vers), or else
// an unknown option, set in *unknown; the single-letter option parser would
// take its letters for options and its tail for an argument (--file opening
// "ile"). The words are walked as the option parser walks them with
// optstring, so that an option's argument ("-o --help") and the operands
// after "--" are not taken for one.
enum longoption { LONGNONE, LONGHELP, LONGVERSION, LONGUNKNOWN };
longoption findlongoption(const std::vector<std::string> &words, const char *optstring, std::string *unknown);
longoption findlongoption(int argc, char *const *argv, const char *optstring, const char **unknown);

// The two lines that answer an unknown long option, as standard error shows
// them; reportunknown writes them there.
std::string unknowntext(const char *program, const char *word);
void reportunknown(const char *program, const char *word);
