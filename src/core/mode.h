// The mode definition, the settings it is encoded under, and the bands of the
// radio: what both programs share of a mode before it is a record.
#pragma once

#include <cstddef>

// Modes of an image, and entries of a scan list.
constexpr int MAXMODES = 256;

// One mode (channel) of the radio. Recordfield order and types are part of the
// design: the dump, the card and the encoder all read this record as is.
struct Modestruct {
    int defined;            // 1 once a block for this mode number was read
    char label[81];         // at most 80 characters and the terminating zero
    int scanlistsize;       // entries of npscanlist in use
    int npscanlist[MAXMODES]; // non-priority scan list: mode numbers
    int txdplflag;
    int txdpl;              // the code's octal digits as a number: 023 is 19
    int txdplinv;
    int txplflag;
    double txpl;            // hertz
    int txmpl;
    int rxdplflag;
    int rxdpl;
    int rxdplinv;
    int rxplflag;
    double rxpl;            // hertz
    int rxmpl;
    int timeout;            // seconds, 0 to 465 in steps of 15
    int txpower;            // 1 high, 0 low
    int refreq;             // 4166, 5000, 6250, or -1 for none
    int scantype;           // 0 dblpri, 1 sglpri, 2 none, 3 nonpri
    int tbscan;
    int p2scanmode;
    int npscansource;       // 0 selectable, 1 fixed
    int squelchtype;        // 0 andor, 1 andstd, 3 stdstd
    int p1scanmode;
    double txfreq;          // megahertz
    double rxfreq;          // megahertz
    int rxextender;
};

// Puts m into the state of a mode that no statement has set.
void initmode(Modestruct *m);

// The bytes of a label's text that its 80 bytes keep: all of a shorter
// text, else its first 80 bytes less a UTF-8 character they would cut.
std::size_t labelkeeps(const char *s);
// The characters of the first n bytes of s, UTF-8 continuation bytes not
// counted.
std::size_t textchars(const char *s, std::size_t n);
// The length of the UTF-8 character at s, 0 where none begins (a byte of
// no character: CHIRP refuses a whole list for one, troff reads it as
// Latin-1); its code point in *code.
std::size_t utf8char(const unsigned char *s, unsigned *code = nullptr);

// The settings a mode is encoded under: the description file's global
// statements. The two VCO splits are in megahertz, -1.0 while not set; the
// six low band splits in hertz; the reference frequency in hertz, -1 while
// not set.
struct Settings {
    int reffreq;
    double txvcosplit;
    double rxvcosplit;
    double lbvco1splittx;
    double lbvco2splittx;
    double lbvco3splittx;
    double lbvco1splitrx;
    double lbvco2splitrx;
    double lbvco3splitrx;
};

// The settings of a description file without global statements.
constexpr Settings defaultsettings = {
    -1, -1.0, -1.0, 40200000.0, 50000000.0, 59000000.0, 38100000.0, 47100000.0, 56900000.0,
};

// The eight splits, in the order of their statements, for those that walk
// them all: the statement's word and the setting.
enum splitindex { TXVCO, RXVCO, LBVCO1TX, LBVCO2TX, LBVCO3TX, LBVCO1RX, LBVCO2RX, LBVCO3RX, NSPLITS };
struct Splitsetting {
    const char *word;
    double Settings::*value;
    bool megahertz;     // the two VCO splits; the low band ones are hertz
};
inline constexpr Splitsetting splitsettings[NSPLITS] = {
    {"txvcosplit", &Settings::txvcosplit, true},       {"rxvcosplit", &Settings::rxvcosplit, true},
    {"lbvco1splittx", &Settings::lbvco1splittx, false}, {"lbvco2splittx", &Settings::lbvco2splittx, false},
    {"lbvco3splittx", &Settings::lbvco3splittx, false}, {"lbvco1splitrx", &Settings::lbvco1splitrx, false},
    {"lbvco2splitrx", &Settings::lbvco2splitrx, false}, {"lbvco3splitrx", &Settings::lbvco3splitrx, false},
};

// The bands of the radio by frequency in whole hertz; a record is decoded
// by the band of the radio it was read from.
enum band { LOWBAND, HIGHBAND, UHF1, UHF25, BAND800, ABOVEBANDS };
// The lowest frequency of each band, and one past the last band's (the
// encoder's frequencies are 32-bit): every band edge of both programs.
inline constexpr long long bandlowest[] = {0, 100000000, 250000000, 420000000, 550000000, 950000000, 4294967296LL};
band bandof(unsigned f);
// Each band as messages name it, and its range.
struct Bandtext {
    const char *name;
    const char *range;
};
inline constexpr Bandtext bandtexts[] = {
    {"the low band", "below 100 MHz"},    {"the high band", "100 to 250 MHz"}, {"UHF range 1", "250 to 420 MHz"},
    {"UHF ranges 2-5", "420 to 550 MHz"}, {"the 800 band", "550 to 950 MHz"},  {"above the bands", "from 950 MHz"},
};
