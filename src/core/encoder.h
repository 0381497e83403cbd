// The encoder: one mode definition and the settings in, its 16-byte mode
// record out, and the arithmetic it is made of, for the callers that check a
// mode or a record without writing one. Nothing here keeps state: the
// settings come in as a value, the mode definition is only read, and the
// warnings of what the encoder substitutes go to the stream the caller names
// (none, when it is null).
#pragma once

#include <array>
#include <cstdio>
#include <span>

#include "diagnostics.h"
#include "image.h"
#include "mode.h"

// The synthesizer's fixed frequencies, in hertz. The receive VCO runs an IF
// above the channel, in the 800 band and above it an IF below (added with
// wrap-around); the low band transmit VCO runs below a fixed base.
constexpr unsigned LBRXIF = 75700000u;
constexpr unsigned RXIF = 53900000u;
constexpr unsigned RXIFBELOW = 0u - RXIF;
constexpr unsigned LBTXBASE = 172800000u;
// Above this the VCO runs at half the channel frequency: 550 MHz itself is
// not halved.
constexpr unsigned HALVINGABOVE = 550000000u;
template <typename Hz> constexpr bool halved(Hz f)
{
    return f > static_cast<Hz>(HALVINGABOVE);
}
// The reference frequency is chosen to divide the transmit frequency halved
// from 550 MHz on, 550 MHz itself halved (selrefreq tests 275 MHz there, and
// images hold its choice).
template <typename Hz> constexpr Hz referencefreq(Hz tx)
{
    return tx >= static_cast<Hz>(HALVINGABOVE) ? tx / 2 : tx;
}
// The 800 band's transmit VCO range turns above this, whatever the splits.
constexpr unsigned TURN800 = 825000000u;

// The tone count factors. The encoder multiplies in single precision, the
// decoder divides the count by the decimal factor in double.
constexpr double TXTONEFACTOR = 18.0616;
constexpr double RXTONEFACTOR = 61.17;

// Pattern of one DPL digit: its three bits reversed and inverted. The table
// is its own inverse, so it decodes a pattern as well.
inline constexpr unsigned dpltable[8] = {7, 3, 5, 1, 6, 2, 4, 0};

// The prescaler code of a divide ratio by the ratio modulo 3, and the count
// each code adds to the ratio.
inline constexpr unsigned prescalercode[3] = {2, 1, 3};
inline constexpr unsigned prescalercount[4] = {0, 1, 3, 2};

// The reference frequency of each code of byte 8 bits 1-0; code 1 stands for
// any other, and so for no frequency.
inline constexpr unsigned refofcode[4] = {6250, 0, 4166, 5000};

// One mode record: its 16 bytes, which calcbits fills as plugbuf, and the
// same as a value that a function returns.
using Record = unsigned char[RECORDSIZE];
using Modebytes = std::array<unsigned char, RECORDSIZE>;

// The record of the mode gmodedef under the settings s, into plugbuf. The
// warnings of what it substitutes go to warnings unless that is null.
void calcbits(const Modestruct *gmodedef, const Settings &s, Record plugbuf, Diagnostics *warnings);
// The same without a word: settings and one mode definition in, 16 bytes out.
Modebytes encodemode(const Settings &s, const Modestruct &m);

// What the encoding makes of a mode's squelch flags: a code of 0 or a tone
// of 0.0 is no code or tone, and its flag counts as clear.
Modestruct heldsquelch(const Modestruct &m);
// The settings as the first mode encoded leaves them: the VCO splits not
// set take the defaults of that mode's bands and keep them for the later
// modes.
Settings firstsplits(const Settings &s, unsigned txhz, unsigned rxhz);
double txsplitdefault(band b);
double rxsplitdefault(band b);

// Frequencies are whole hertz; tones hertz in single precision.
float tosingle(double x);
void selvbits(const Settings &s, unsigned txfreq, unsigned rxfreq, unsigned *txvbits, unsigned *rxvbits);
// The low band's VCO range of each direction by its three splits.
unsigned lbtxvbits(const Settings &s, unsigned txfreq);
unsigned lbrxvbits(const Settings &s, unsigned rxfreq);

// The reference frequency a mode asks for: the band's default, the global
// one, the mode's own, the last that is set winning. Not checked: the
// encoder takes the band default for one that is not positive.
int wantedrefreq(const Settings &s, const Modestruct &m, band txband);
unsigned bandrefreq(band txband);
// Which reference frequency selrefreq settles on, and why.
enum refit { REFWANTED, REFALTERNATIVE, REFNONE };
unsigned pickrefreq(unsigned refreq, unsigned txfreq, refit *fit);
unsigned selrefreq(unsigned refreq, unsigned txfreq, Diagnostics *warnings);     // refreq must not be 0
unsigned encoderefreq(unsigned refreq);
// The reference frequency (reffreq, -1 for none) a channel list's step asks
// of a mode that transmits on txhz; stepm is the step in millionths of a
// kilohertz, 0 for none. *known is false for a step of no reference of the
// radio, which asks nothing.
int steprefreq(long long stepm, long long txhz, bool *known);

// The receive offset of a receive band, added with wrap-around.
unsigned rxoffset(band rxband);
struct Counters {
    unsigned a;
    unsigned b;
    unsigned cix;       // the divide ratio modulo 3: the prescaler's index
};
Counters dividers(unsigned vcofreq, unsigned refreq, bool lowband);
// The divide ratio that counters as the record holds them stand for; c is
// the prescaler code.
long long dividerratio(unsigned a, unsigned b, unsigned c, bool lowband);
// The frequency that the record's counters hold for a frequency of a band,
// under a reference frequency: counter bits beyond the fields' widths are
// lost, as in the record.
long long heldtx(unsigned txfreq, band b, unsigned refreq);
long long heldrx(unsigned rxfreq, band b, unsigned refreq);

// The mode that a scan list entry or a priority scan mode stands for in the
// record, which holds modes 1 to 32: 0 is mode 32, 33 is mode 1.
int heldscanmode(int mode);

// The tone encoders. A tone of 0 is no tone.
unsigned short txplookup(float ipl, Diagnostics *warnings);
unsigned short rxplookup(float ipl, Diagnostics *warnings);
// What the tone encoders make of a tone, without a message.
enum plkind { PLNONE, PLSTANDARD, PLNONSTANDARD, PLOUTOFRANGE };
plkind txplclass(float ipl);
plkind rxplclass(float ipl);
unsigned dplookup(int ipl);
bool standarddpl(int code);
// The DPL codes that have extra bits of their own, without the end entry.
struct Dplfunnybits {
    unsigned dpl;
    unsigned funnybits;
};
std::span<const Dplfunnybits> dplfunnytable();
unsigned totlookup(int secs, Diagnostics *warnings);
