// The encoder: one mode definition and the settings in, its 16-byte mode
// record out, put together from the synthesizer's numbers (synth.cpp) and
// the squelch codes and timer (squelch.cpp).

#include <cstdio>

#include "encoder.h"
#include "numbers.h"
#include "warn.h"

namespace {

// The bit is inverted: 0 sets it and any other value clears it.
constexpr unsigned mplbit(int mpl)
{
    return mpl == 0 ? 0x80u : 0u;
}

// Bytes 4-5 or 6-7: the coded squelch pair of one direction, whose flags
// are those heldsquelch leaves.
void squelchpair(int dplflag, int dpl, int dplinv, int plflag, double pl, int mpl,
                 unsigned short (*lookup)(float, Diagnostics *), Diagnostics *warnings, unsigned char pair[2])
{
    // A code wins over a tone when both flags are set.
    if (dplflag) {
        // The three octal digits are looked up one by one, lowest first: 0023 gives 3, 2 and 0.
        // The third digit's entry is split, its top bit ending the first byte and its low two bits
        // going into the second.
        auto code = static_cast<unsigned>(dpl);
        unsigned p0 = dpltable[code & 7];
        unsigned p1 = dpltable[(code >> 3) & 7];
        unsigned p2 = dpltable[(code >> 6) & 7];
        pair[0] = static_cast<unsigned char>(((static_cast<unsigned>(dplinv) & 1u) << 7) // bit 7: inverted
                                             | (p0 << 4)                                 // bits 6-4
                                             | (p1 << 1)                                 // bits 3-1
                                             | (p2 >> 2));                               // bit 0
        pair[1] = static_cast<unsigned char>(mplbit(mpl)                                 // bit 7
                                             | 0x60u                                     // bits 6-5: DPL
                                             | ((p2 & 3u) << 3)                          // bits 4-3
                                             | dplookup(dpl));                           // bits 2-0
    } else if (plflag) {
        unsigned answer = lookup(tosingle(pl), warnings);
        pair[0] = static_cast<unsigned char>(answer >> 8);
        // Bits 7 and 6 of the answer's low byte are dropped; bit 7 is the mpl bit and bit 6 stays
        // 0.
        pair[1] = static_cast<unsigned char>(mplbit(mpl) | (answer & 0x3Fu));
    } else {
        // No squelch is a fixed pair, so mpl has no effect here.
        pair[0] = 0xFF;
        pair[1] = 0xDF;
    }
}

} // namespace

// Works on a copy, so the caller's flags stay as they were. A code flagged but 0 loses its flag,
// and a tone flagged beside it is then encoded instead.
Modestruct heldsquelch(const Modestruct &m)
{
    Modestruct h = m;
    if (h.txdpl == 0)
        h.txdplflag = 0;
    if (h.txpl == 0.0)
        h.txplflag = 0;
    if (h.rxdpl == 0)
        h.rxdplflag = 0;
    if (h.rxpl == 0.0)
        h.rxplflag = 0;
    return h;
}

// Wraps a number into 1 to 32: 33 gives 1 and 0 gives 32. calcbits relies on that range, both for
// its shift by 32 - n, which must stay below 32, and for the five-bit fields that hold n - 1.
int heldscanmode(int mode)
{
    return static_cast<int>(((static_cast<unsigned>(mode) - 1u) & 0x1Fu) + 1u);
}

// Settles the frequencies and the reference first, since the counters depend on them, and then
// packs the fields. All 16 bytes of plugbuf are written, whatever they held before.
void calcbits(const Modestruct *gmodedef, const Settings &s, Record plugbuf, Diagnostics *warnings)
{
    const Modestruct m = heldsquelch(*gmodedef);
    unsigned tx = tohertz(m.txfreq);
    unsigned rx = tohertz(m.rxfreq);
    band txband = bandof(tx);
    band rxband = bandof(rx);

    unsigned txvbits;
    unsigned rxvbits;
    selvbits(s, tx, rx, &txvbits, &rxvbits);

    int wanted = wantedrefreq(s, m, txband);
    // Every divider below divides by the reference frequency.
    if (wanted <= 0) {
        // The test has to come before the cast to unsigned below, which would turn -5 into
        // 4294967291.
        unsigned banddefault = bandrefreq(txband);
        encoderwarn(warnings, "ref. frequency of %d is not positive, using %u\n", wanted, banddefault);
        wanted = static_cast<int>(banddefault);
    }
    // One reference frequency serves both directions: it is selected with the transmit frequency,
    // and the receive counters divide by it too.
    unsigned refreq = selrefreq(static_cast<unsigned>(wanted), tx, warnings);
    unsigned rxif = rxoffset(rxband);

    for (int i = 0; i < 16; i++)
        plugbuf[i] = 0;

    unsigned txvcofreq;
    if (txband == LOWBAND)
        txvcofreq = LBTXBASE - tx;
    else
        txvcofreq = halved(tx) ? tx / 2 : tx;
    // Whether to halve is decided by rx alone, but what is halved is the sum with the offset.
    unsigned sum = rx + rxif;
    unsigned rxvcofreq = halved(rx) ? sum / 2 : sum;

    Counters txk = dividers(txvcofreq, refreq, txband == LOWBAND);
    Counters rxk = dividers(rxvcofreq, refreq, rxband == LOWBAND);
    // In low band the counters' cix is not used: the transmit code is fixed, and the receive code
    // depends on rxextender.
    unsigned txc = txband == LOWBAND ? 3 : prescalercode[txk.cix];
    unsigned rxc;
    if (rxband == LOWBAND)
        rxc = m.rxextender != 0 ? 2 : 3;
    else
        rxc = prescalercode[rxk.cix];

    // A list longer than the list array holds counts only as far as the array.
    int listsize = m.scanlistsize;
    if (listsize > MAXMODES)
        listsize = MAXMODES;
    // A listed mode clears its bit, so an empty list leaves four bytes of 0xFF and a repeated mode
    // changes nothing. Mode 1 alone gives 0x7FFFFFFF, whose first byte is 0x7F.
    unsigned scanlist = 0xFFFFFFFFu;
    // Mode n is bit 32 - n.
    for (int i = 0; i < listsize; i++)
        scanlist &= ~(1u << (32 - heldscanmode(m.npscanlist[i])));
    plugbuf[0] = static_cast<unsigned char>(scanlist >> 24);
    plugbuf[1] = static_cast<unsigned char>(scanlist >> 16);
    plugbuf[2] = static_cast<unsigned char>(scanlist >> 8);
    plugbuf[3] = static_cast<unsigned char>(scanlist);

    squelchpair(m.txdplflag, m.txdpl, m.txdplinv, m.txplflag, m.txpl, m.txmpl, txplookup, warnings, &plugbuf[4]);
    squelchpair(m.rxdplflag, m.rxdpl, m.rxdplinv, m.rxplflag, m.rxpl, m.rxmpl, rxplookup, warnings, &plugbuf[6]);

    plugbuf[8] = static_cast<unsigned char>((totlookup(m.timeout, warnings) << 3)          // bits 7-3
                                            | ((static_cast<unsigned>(m.txpower) & 1u) << 2) // bit 2
                                            | encoderefreq(refreq));                          // bits 1-0
    // scantype is not masked, but the cast to a byte keeps only its low two bits: 5 is stored as
    // 1. The tbscan bit is inverted, set when tbscan is 0.
    plugbuf[9] = static_cast<unsigned char>((static_cast<unsigned>(m.scantype) << 6)         // bits 7-6
                                            | (m.tbscan == 0 ? 0x20u : 0u)                   // bit 5
                                            | static_cast<unsigned>(heldscanmode(m.p2scanmode) - 1));
    // squelchtype must be 0 to 3, as a 4 would reach bit 7, which belongs to npscansource.
    plugbuf[10] = static_cast<unsigned char>((static_cast<unsigned>(m.npscansource) << 7)    // bit 7
                                             | (static_cast<unsigned>(m.squelchtype) << 5)   // bits 6-5
                                             | static_cast<unsigned>(heldscanmode(m.p1scanmode) - 1));
    plugbuf[11] = static_cast<unsigned char>((txvbits << 6)      // bits 7-6
                                             | (txc << 4)        // bits 5-4
                                             | (rxvbits << 2)    // bits 3-2
                                             | rxc);             // bits 1-0
    // Each b counter is cut into bits 9-6, 5-2 and 1-0 over bytes 12 to 14, transmit in the upper
    // half of each byte. A b of 300 is stored as 4, 11 and 0: 4 * 64 + 11 * 4 + 0.
    plugbuf[12] = static_cast<unsigned char>((((txk.b >> 6) & 0xFu) << 4) | ((rxk.b >> 6) & 0xFu));
    plugbuf[13] = static_cast<unsigned char>((((txk.b >> 2) & 0xFu) << 4) | ((rxk.b >> 2) & 0xFu));
    plugbuf[14] = static_cast<unsigned char>(((txk.b & 3u) << 6)            // bits 7-6: txb 1-0
                                             | (((txk.a >> 4) & 3u) << 4)   // bits 5-4: txa 5-4
                                             | ((rxk.b & 3u) << 2)          // bits 3-2: rxb 1-0
                                             | ((rxk.a >> 4) & 3u));        // bits 1-0: rxa 5-4
    plugbuf[15] = static_cast<unsigned char>(((txk.a & 0xFu) << 4) | (rxk.a & 0xFu));
}

// Passes no place for messages, so the caller gets only the bytes. The array needs no initial
// value because calcbits fills it.
Modebytes encodemode(const Settings &s, const Modestruct &m)
{
    Modebytes r;
    calcbits(&m, s, r.data(), nullptr);
    return r;
}

