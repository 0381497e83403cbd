// Decoding of one mode record into the values of its fields.

#include <bit>

#include "record.h"

unsigned fieldvalue(const Recordfield &f, const Record r)
{
    const Fieldpart &p = f.parts[0];
    return (r[p.byte] & p.mask) >> std::countr_zero(p.mask);
}

const char *fieldword(fieldid id, unsigned value)
{
    const Recordfield &f = recordfield(id);
    return value < 4 ? f.words[value] : nullptr;
}

bool fielddiffers(const Recordfield &f, const Record a, const Record b)
{
    for (const Fieldpart &p : f.parts)
        if (((a[p.byte] ^ b[p.byte]) & p.mask) != 0)
            return true;
    return false;
}

// DPL digits from the first byte of the pair (its bits 6-0) and bits 4-3 of
// the second, read as the octal number they spell.
unsigned dplcode(unsigned first, unsigned second)
{
    unsigned low = dpltable[(first >> 4) & 7];
    unsigned middle = dpltable[(first >> 1) & 7];
    unsigned high = dpltable[((first & 1) << 2) | ((second >> 3) & 3)];
    return 64 * high + 8 * middle + low;
}

// The tone count stands complemented in the low 14 bits of the pair, low
// byte first.
unsigned tonecount(unsigned first, unsigned second)
{
    constexpr unsigned TONEMAX = 16383;
    return TONEMAX - (((second & 0x3F) << 8) | (first & 0xFF));
}

namespace {

Squelchfields readsquelch(unsigned first, unsigned second)
{
    Squelchfields q{};
    q.first = first & 0xFF;
    q.second = second & 0xFF;
    q.kind = (q.second >> 5) & 3;
    q.dpl = dplcode(q.first, q.second);
    q.inverted = (q.first & 0x80) != 0;
    q.count = tonecount(q.first, q.second);
    // MPL bit 7 of the second byte is active-low.
    q.mpl = (q.second & 0x80) == 0;
    return q;
}

} // namespace

Recordcounters recordcounters(const Record r, bool tx)
{
    Recordcounters k{};
    if (tx) {
        k.b = ((r[12] >> 4) & 0xFu) << 6 | ((r[13] >> 4) & 0xFu) << 2 | ((r[14] >> 6) & 3u);
        k.a = ((r[14] >> 4) & 3u) << 4 | ((r[15] >> 4) & 0xFu);
        k.c = (r[11] >> 4) & 3u;
    } else {
        k.b = (r[12] & 0xFu) << 6 | (r[13] & 0xFu) << 2 | ((r[14] >> 2) & 3u);
        k.a = (r[14] & 3u) << 4 | (r[15] & 0xFu);
        k.c = r[11] & 3u;
    }
    k.null = k.a == 63 && k.b == 1023;
    return k;
}

long long counterhz(const Record r, band b, bool tx, long long ref)
{
    Recordcounters k = recordcounters(r, tx);
    long long vco = ref * dividerratio(k.a, k.b, k.c, b == LOWBAND);
    switch (b) {
    case LOWBAND:
        return tx ? LBTXBASE - vco : vco - LBRXIF;
    case UHF25:
        return tx ? vco : vco + RXIF;
    case BAND800:
        return tx ? 2 * vco : 2 * vco + RXIF;
    default:
        return tx ? vco : vco - RXIF;
    }
}

Recordfields readrecord(const Record r, band b)
{
    Recordfields f{};
    // Bytes 0-3: the scan list, active-low, mode 1 in bit 7 of byte 0.
    unsigned word = static_cast<unsigned>(r[0]) << 24 | static_cast<unsigned>(r[1]) << 16
                    | static_cast<unsigned>(r[2]) << 8 | r[3];
    for (int m = 1; m <= 32; m++)
        if ((word & (1u << (32 - m))) == 0)
            f.scanlist |= 1u << (m - 1);
    f.tx = readsquelch(r[4], r[5]);
    f.rx = readsquelch(r[6], r[7]);
    // Byte 8: timer code in bits 7-3, power in bit 2, reference code in 1-0.
    f.timeout = 465 - 15 * static_cast<int>(fieldvalue(recordfield(FTIMEOUT), r));
    f.txpower = static_cast<int>(fieldvalue(recordfield(FTXPOWER), r));
    f.refcode = fieldvalue(recordfield(FREFFREQ), r);
    f.reffreq = refofcode[f.refcode];
    f.scantype = fieldvalue(recordfield(FSCANTYPE), r);
    f.tbscan = fieldvalue(recordfield(FTBSCAN), r) == 0 ? 1 : 0;
    f.p2scanmode = fieldvalue(recordfield(FP2SCANMODE), r) + 1;
    f.npscansource = fieldvalue(recordfield(FNPSCANSOURCE), r);
    f.squelchtype = fieldvalue(recordfield(FSQUELCHTYPE), r);
    f.p1scanmode = fieldvalue(recordfield(FP1SCANMODE), r) + 1;
    f.txvbits = fieldvalue(recordfield(FTXRANGE), r);
    f.rxvbits = fieldvalue(recordfield(FRXRANGE), r);
    f.txk = recordcounters(r, true);
    f.rxk = recordcounters(r, false);
    f.txhz = counterhz(r, b, true, f.reffreq);
    f.rxhz = counterhz(r, b, false, f.reffreq);
    unsigned ext = r[11] & 3u;
    f.rxextender = ext == 2 ? 1 : ext == 3 ? 0 : -1;
    return f;
}
