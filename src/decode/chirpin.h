// The channel list reader's shared parts: the columns it reads, a row as
// the list says it and the table of channels by Location, filled by
// chirprows.cpp and checked and printed by chirpin.cpp.
#pragma once

#include <cstddef>

#include "vellorydecode.h"

namespace chirp {

// The columns this program reads, by CHIRP's header names.
enum column {
    LOCATION, NAME, FREQUENCY, DUPLEX, OFFSET, TONE, RTONEFREQ, CTONEFREQ, DTCSCODE, DTCSPOLARITY,
    RXDTCSCODE, CROSSMODE, MODE, TSTEP, SKIP, POWER, COMMENT, NCOLUMNS
};
constexpr const char *columnnames[NCOLUMNS] = {
    "Location", "Name",       "Frequency", "Duplex", "Offset", "Tone",  "rToneFreq", "cToneFreq", "DtcsCode",
    "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep", "Skip", "Power", "Comment",
};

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
    char comment[160];
};


// The reading of one list: the run, and the table of channels by Location.
// It takes 90 KB: the heap holds it.
struct Listreader {
    Decoder *d;
    Channel channels[MAXLOCATION + 1];
    // Set by a malformed row: the run ends with status 14 after the last row.
    bool malformed = false;
};

struct Row {
    const Csvrow *csv;
    const int *at;      // column -> field index, -1 when the header has none
    Listreader *list;
};

// "line L, COLUMN VALUE: text" on standard error.
void name(Listreader &l, long long line, int col, const char *value, const char *fmt, ...)
    __attribute__((format(printf, 5, 6)));
// The text without the blanks around it, into buf.
const char *trimmed(const char *s, char *buf, size_t size);
// A whole millionths value as the description file writes it: the decimals
// it needs, one at least.
void decimaltext(long long m, char *buf, size_t size);
bool blank(const char *s);
// Reads one data row into its Location's channel, or names why it is left out.
void readrow(const Row &r, int rowindex);

} // namespace chirp
