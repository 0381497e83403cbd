// The 16-byte mode record as a reader sees it: the table of its fields, with
// the bytes and bits each holds and the words of its values, and the
// decoding of one record into the values of its fields.
#pragma once

#include "encoder.h"
#include "image.h"
#include "mode.h"

enum fieldid {
    FSCANLIST, FTXSQUELCH, FTXMPL, FRXSQUELCH, FRXMPL, FTIMEOUT, FTXPOWER, FREFFREQ, FSCANTYPE, FTBSCAN,
    FP2SCANMODE, FNPSCANSOURCE, FSQUELCHTYPE, FP1SCANMODE, FTXRANGE, FRXRANGE, FTXFREQ, FRXFREQ, FRXEXTENDER,
    NFIELDS
};

struct Fieldpart {
    int byte;
    unsigned mask;
};

constexpr int ALLBANDS = (1 << ABOVEBANDS) - 1;
constexpr int LOWBANDONLY = 1 << LOWBAND;
constexpr int NOTLOWBAND = ALLBANDS & ~LOWBANDONLY;

struct Recordfield {
    fieldid id;
    const char *name;
    Fieldpart parts[5];     // a mask of 0 ends the list
    int bands;              // bit b: the field as a record of band b holds it
    const char *words[4];   // a one-part field's value as its statement writes it; null: no word
};

// Every bit of the record belongs to one field in each band. The receive
// prescaler bits are the extender's in the low band.
inline constexpr Recordfield recordfields[] = {
    {FSCANLIST, "npscanlist", {{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}}, ALLBANDS, {}},
    {FTXSQUELCH, "tx squelch code", {{4, 0xFF}, {5, 0x7F}}, ALLBANDS, {}},
    {FTXMPL, "txmpl", {{5, 0x80}}, ALLBANDS, {"yes", "no"}},                 // active-low
    {FRXSQUELCH, "rx squelch code", {{6, 0xFF}, {7, 0x7F}}, ALLBANDS, {}},
    {FRXMPL, "rxmpl", {{7, 0x80}}, ALLBANDS, {"yes", "no"}},
    {FTIMEOUT, "timeout", {{8, 0xF8}}, ALLBANDS, {}},
    {FTXPOWER, "txpower", {{8, 0x04}}, ALLBANDS, {"low", "high"}},
    {FREFFREQ, "reffreq", {{8, 0x03}}, ALLBANDS, {"6250", nullptr, "4166", "5000"}},
    {FSCANTYPE, "scantype", {{9, 0xC0}}, ALLBANDS, {"dblpri", "sglpri", "none", "nonpri"}},
    {FTBSCAN, "tbscan", {{9, 0x20}}, ALLBANDS, {"yes", "no"}},               // active-low
    {FP2SCANMODE, "p2scanmode", {{9, 0x1F}}, ALLBANDS, {}},
    {FNPSCANSOURCE, "npscansource", {{10, 0x80}}, ALLBANDS, {"selectable", "fixed"}},
    {FSQUELCHTYPE, "squelchtype", {{10, 0x60}}, ALLBANDS, {"andor", "andstd", nullptr, "stdstd"}},
    {FP1SCANMODE, "p1scanmode", {{10, 0x1F}}, ALLBANDS, {}},
    {FTXRANGE, "tx VCO range", {{11, 0xC0}}, ALLBANDS, {}},
    {FRXRANGE, "rx VCO range", {{11, 0x0C}}, ALLBANDS, {}},
    {FTXFREQ, "txfreq", {{11, 0x30}, {12, 0xF0}, {13, 0xF0}, {14, 0xF0}, {15, 0xF0}}, ALLBANDS, {}},
    {FRXFREQ, "rxfreq", {{11, 0x03}, {12, 0x0F}, {13, 0x0F}, {14, 0x0F}, {15, 0x0F}}, NOTLOWBAND, {}},
    {FRXFREQ, "rxfreq", {{12, 0x0F}, {13, 0x0F}, {14, 0x0F}, {15, 0x0F}}, LOWBANDONLY, {}},
    {FRXEXTENDER, "rxextender", {{11, 0x03}}, LOWBANDONLY, {nullptr, nullptr, "yes", "no"}},
};

// The entry of a field that a one-part field's words come from.
constexpr const Recordfield &recordfield(fieldid id)
{
    for (const Recordfield &f : recordfields)
        if (f.id == id)
            return f;
    return recordfields[0];
}

// The value of a one-part field: its bits, shifted down.
unsigned fieldvalue(const Recordfield &f, const Record r);
// The word of a value of a one-part field, or null.
const char *fieldword(fieldid id, unsigned value);
// Whether a record differs from another in the bits of a field.
bool fielddiffers(const Recordfield &f, const Record a, const Record b);

// One direction's coded squelch pair.
struct Squelchfields {
    unsigned first;
    unsigned second;
    unsigned kind;      // bits 6-5 of the second byte: 3 DPL, 2 none, otherwise a PL tone
    unsigned dpl;       // the code of a DPL pair
    bool inverted;
    unsigned count;     // the tone count of a PL pair, 14 bits
    bool mpl;
};
constexpr unsigned SQUELCHDPL = 3;
constexpr unsigned SQUELCHNONE = 2;
// Byte 5 bit 5: the transmit marker, not a count bit.
constexpr unsigned TXCOUNTBIT13 = 0x20;
// The DPL code that a squelch byte pair spells, and the tone count held
// complemented in the low 14 bits of a pair.
unsigned dplcode(unsigned first, unsigned second);
unsigned tonecount(unsigned first, unsigned second);

// One direction's divider counters and prescaler code.
struct Recordcounters {
    unsigned a;
    unsigned b;
    unsigned c;
    bool null;      // all counter bits 1: no frequency in this direction
};

struct Recordfields {
    unsigned scanlist;      // bit m - 1: mode m is in the list
    Squelchfields tx;
    Squelchfields rx;
    int timeout;            // seconds
    int txpower;
    unsigned refcode;
    unsigned reffreq;       // hertz; 0 for the code of none
    unsigned scantype;
    int tbscan;
    unsigned p2scanmode;
    unsigned npscansource;
    unsigned squelchtype;
    unsigned p1scanmode;
    unsigned txvbits;
    unsigned rxvbits;
    Recordcounters txk;
    Recordcounters rxk;
    // The frequencies the counters stand for in the band under the record's
    // reference frequency; they may come out negative or beyond 32 bits.
    long long txhz;
    long long rxhz;
    int rxextender;         // the low band's receive bits: 1 for code 2, 0 for code 3, -1 for neither
};

// The fields of a record read from a radio of the band b.
Recordfields readrecord(const Record r, band b);
Recordcounters recordcounters(const Record r, bool tx);
// The frequency the counters of a direction stand for in the band b under
// the reference frequency ref.
long long counterhz(const Record r, band b, bool tx, long long ref);
