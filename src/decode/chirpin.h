// The channel list reader's shared parts: the columns it reads, a row as
// the list says it and the table of channels by Location, filled by
// chirprows.cpp and checked and printed by chirpin.cpp.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chirpwords.h"
#include "numbers.h"
#include "vellorydecode.h"

namespace chirp {

// Location 0 to MAXLOCATION: a list that starts at 0 moves up by one mode.
constexpr int MAXLOCATION = 256;

enum sqkind { SQNONE, SQTONE, SQCODE };
struct Squelch {
    sqkind kind;
    long long tone;     // millionths of a hertz
    int code;           // the value of the octal digits
    bool inverted;
};

enum powerkind { POWERNONE, POWERHIGH, POWERLOW, POWERWATTS };
enum skipkind { SKIPNONE, SKIPS, SKIPP };

// One row as the list says it.
struct Channel {
    bool used;
    long long line;
    char label[81];
    bool haslabel;
    long long rxhz;
    long long txhz;
    Squelch tx;
    Squelch rx;
    powerkind power;
    double watts;
    skipkind skip;
    bool skipgiven;
    int txcolumn;       // the column that gives the transmit frequency
    int refreq;
    std::string comment;
    std::string who;    // the row in messages: its Location and Name
};


// The messages of a list, said once the list is read: in row order, a
// kind that several rows share said once with its rows. A kind is its
// column and text; it keeps the first KINDROWS rows and counts the rest,
// and a list of more than MAXKINDS kinds counts the rest of its messages,
// so that a list of any length is said in bounded memory.
constexpr size_t KINDROWS = 256;
constexpr size_t MAXKINDS = 4096;
struct Said {
    long long line;
    std::string who;
    std::string value;
};
struct Kind {
    int col;
    std::string text;
    std::vector<Said> rows;
    long long more;
};

// The reading of one list: the run, the table of channels by Location and
// the messages so far. It takes 100 KB: the heap holds it.
struct Listreader {
    Decoder *d = nullptr;
    Channel channels[MAXLOCATION + 1];
    // Set by a malformed row: the run ends with status 14 after the last row.
    bool malformed = false;
    std::vector<Kind> kinds;
    std::map<std::pair<int, std::string>, size_t> kindat;
    long long unsaid = 0;
    std::string current;    // the row that namerow named last
};

struct Row {
    const Csvrow *csv;
    const int *at;      // column -> field index, -1 when the header has none
    Listreader *list;
};

// A message of the row on line L, column COLUMN (a field the header names
// no column for when negative, see columnof), the cell's VALUE: said by
// saynotes, with the row that namerow named last.
void name(Listreader &l, long long line, int col, const char *value, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));
void namerow(Listreader &l, const std::string &who);
// Every message of the list on standard error, in row order, a kind that
// repeats said once with the rows it covers.
void saynotes(Listreader &l);
// A malformed row: named, left out, and the run ends with status 14.
void refuse(Listreader &l, long long line, int col, const char *value, const char *why);
// The text without the blanks around it, whole.
std::string trimmed(const char *s);
bool blank(const char *s);
// Reads one data row into its Location's channel, or names why it is left out.
void readrow(const Row &r, int rowindex);

} // namespace chirp
