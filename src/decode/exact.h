// The parts of the exact decoding (-e): the text chosen for each record
// (exacttext.cpp), the split settings chosen for all of them
// (exactsplits.cpp), the printing of the text (exactprint.cpp) and the
// naming of every field that the text does not bring back (exactnames.cpp).
// The text is checked with the encoder of the core, never taken on trust.
#pragma once

#include <cstddef>
#include <cstdio>

#include "encoder.h"
#include "numbers.h"
#include "record.h"
#include "vellorydecode.h"

inline constexpr long long MAXHZ = bandlowest[ABOVEBANDS + 1] - 1;     // the encoder's frequencies are 32-bit

// The low band's three splits of each direction, lowest first.
inline constexpr int lbtxsplits[3] = {LBVCO1TX, LBVCO2TX, LBVCO3TX};
inline constexpr int lbrxsplits[3] = {LBVCO1RX, LBVCO2RX, LBVCO3RX};

// One mode as its printed statements set it: the mode definition the
// generator keeps of them, but for the tones and frequencies, which are held
// as the text prints them, whole millionths of a hertz and whole hertz.
struct Checkmode {
    Modestruct mode;
    long long txplmillionths, rxplmillionths;
    int txfreqset, rxfreqset;
    long long txhz, rxhz;
};

// The image being decoded, the text of each record as far as the language
// can carry it, and what the generator makes of that text again.
struct Exactimage {
    band radioband;
    int n;
    Record image[EXACTRECORDS];
    Record regenerated[EXACTRECORDS];
    Checkmode modes[EXACTRECORDS];
    int defined[EXACTRECORDS];
    // The greffreq printed, in hertz; -1 for none.
    int greffreq;
    // The split statements printed: the value in hertz of their text.
    Settings splits;
    bool printsplit[NSPLITS];
    long long splithz[NSPLITS];
};

// The record the generator writes for the text of one mode under the
// splits; encodeall does it for every record that is not blank, as one run
// of the generator does.
void encodecheck(const Checkmode &m, const Settings &s, Record out);
void encodeall(Exactimage *x, const Settings &s);

// The text of the record r of a radio of the band b, under any splits.
void fromrecord(const Record r, band b, Checkmode *m, const Settings &any);
// The text of a record of the reference code 1 under the greffreq of s,
// into m, if it brings back the record's frequency fields.
bool fromrecordunder(const Record r, band b, Checkmode *m, const Settings &s);
// The greffreq that the records of the reference code 1 need, into
// x->greffreq (-1 for none), and their text under it.
void choosegreffreq(Exactimage *x, const Settings &any);
// The split statements the records need, into x->splits and x->printsplit.
void choosesplits(Exactimage *x);
// The roundest whole number from lo to hi, nearest to near among equals.
long long roundest(long long lo, long long hi, long long near);
// Frequencies and tones of a text as the encoder takes them: 0 when unset.
unsigned hzarg(const Checkmode &m, bool tx);
void printmode(std::string &out, const Record r, band b, const Checkmode &m);
// A message for every field in which the record and the record made from
// its text again differ.
void warnfields(Decoder &d, int mode, band b, const Record r, const Record again);
