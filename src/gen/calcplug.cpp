// The encoder: one mode definition in, its 16-byte mode record out.

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "numbers.h"
#include "vellorygen.h"

// Frequencies, counters and their wrap-around are 32-bit unsigned arithmetic.
static_assert(sizeof(unsigned) == 4);

bool gencquiet;

namespace {

// The encoder's warnings, which a caller that checks records instead of
// writing them can turn off.
[[gnu::format(printf, 1, 2)]] void warn(const char *fmt, ...)
{
    if (gencquiet)
        return;
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
}

// The standard tones. Single precision, because the radio's tone table was
// built from single-precision values and a tone counts as standard only when
// it equals one of them in that precision.
constexpr float validpls[] = {
    67.0f,  69.3f,  71.9f,  74.4f,  77.0f,  79.7f,  82.5f,  85.4f,  88.5f,
    91.5f,  94.8f,  97.4f,  100.0f, 103.5f, 107.2f, 110.9f, 114.8f, 118.8f,
    123.0f, 127.3f, 131.8f, 136.5f, 141.3f, 146.2f, 151.4f, 156.7f, 162.2f,
    167.9f, 173.8f, 179.9f, 186.2f, 192.8f, 203.5f, 206.5f, 210.7f, 218.1f,
    225.7f, 229.1f, 233.6f, 241.8f, 250.3f, 254.1f, 0.0f,
};

// Pattern of one DPL digit: its three bits reversed and inverted.
constexpr unsigned dpltable[8] = {7, 3, 5, 1, 6, 2, 4, 0};

constexpr Dplfunnybits dplfunnybits[] = {
    {0023, 1}, {0025, 0}, {0026, 6}, {0031, 0}, {0032, 2}, {0036, 4}, {0043, 4}, {0047, 2},
    {0051, 5}, {0053, 2}, {0054, 6}, {0065, 3}, {0071, 7}, {0072, 1}, {0073, 4}, {0074, 4},
    {0114, 4}, {0115, 1}, {0116, 3}, {0122, 5}, {0125, 1}, {0131, 1}, {0132, 3}, {0134, 2},
    {0143, 5}, {0145, 4}, {0152, 7}, {0155, 2}, {0156, 0}, {0162, 7}, {0165, 2}, {0172, 0},
    {0174, 1}, {0205, 3}, {0212, 1}, {0223, 4}, {0225, 5}, {0226, 7}, {0243, 1}, {0244, 5},
    {0245, 4}, {0246, 2}, {0251, 4}, {0252, 2}, {0255, 6}, {0261, 0}, {0263, 7}, {0265, 6},
    {0266, 4}, {0271, 6}, {0274, 5}, {0306, 0}, {0311, 2}, {0315, 4}, {0325, 4}, {0331, 4},
    {0332, 6}, {0343, 0}, {0346, 3}, {0351, 1}, {0356, 5}, {0364, 2}, {0365, 7}, {0371, 7},
    {0411, 4}, {0412, 6}, {0413, 3}, {0423, 7}, {0431, 2}, {0432, 0}, {0445, 7}, {0446, 5},
    {0452, 5}, {0454, 4}, {0455, 1}, {0462, 5}, {0464, 4}, {0465, 1}, {0466, 3}, {0503, 4},
    {0506, 7}, {0516, 1}, {0523, 2}, {0526, 1}, {0532, 1}, {0546, 4}, {0565, 0}, {0606, 3},
    {0612, 3}, {0624, 2}, {0627, 0}, {0631, 7}, {0632, 5}, {0654, 1}, {0662, 0}, {0664, 1},
    {0703, 1}, {0712, 2}, {0723, 7}, {0731, 6}, {0732, 4}, {0734, 5}, {0743, 2}, {0754, 0},
    {0, 0},
};

// Prescaler code by divide ratio modulo 3.
constexpr unsigned ctable[3] = {2, 1, 3};

} // namespace

// The synthesizer's fixed frequencies, in hertz. The receive VCO runs an IF
// above the channel, in the 800 band and above it an IF below (added with
// wrap-around); the low band transmit VCO runs below a fixed base.
constexpr unsigned LBRXIF = 75700000u;
constexpr unsigned RXIF = 53900000u;
constexpr unsigned RXIFBELOW = 0u - RXIF;
constexpr unsigned LBTXBASE = 172800000u;
// Above this the VCO runs at half the channel frequency.
constexpr unsigned HALVINGABOVE = 550000000u;

band bandof(unsigned f)
{
    if (f <= 99999999u)
        return LOWBAND;
    if (f <= 249999999u)
        return HIGHBAND;
    if (f <= 419999999u)
        return UHF1;
    if (f <= 549999999u)
        return UHF25;
    if (f <= 949999999u)
        return BAND800;
    return ABOVEBANDS;
}

// Narrows a tone to single precision the IEEE way (to nearest, overflow to
// infinity) without a conversion the language leaves undefined.
float tosingle(double x)
{
    constexpr double halfulp = 0x1p103;     // half the spacing below FLT_MAX
    if (std::fabs(x) > static_cast<double>(FLT_MAX)) {
        float big = std::fabs(x) < static_cast<double>(FLT_MAX) + halfulp ? FLT_MAX : INFINITY;
        return x < 0.0 ? -big : big;
    }
    return static_cast<float>(x);
}

namespace {

struct Plconst {
    const char *outofrangeline;
    const char *nonstandardline;
    float lowest;
    float highest;
    float factor;
    unsigned marker;
    unsigned short outofrange;
    unsigned maxcount;      // the largest count the record holds
};

constexpr Plconst txplconst = {
    "tx pl code %f is out of range, using 254.1\n",
    "non-standard tx pl %5.1f will be programmed anyway\n",
    18.1f, 907.1f, 18.0616f, 0xA0, 0x12AE,
    0x1FFF,     // 13 bits: byte 5 bit 5 is the marker's, not the count's
};
constexpr Plconst rxplconst = {
    "rx pl code %f is out of range, using 254.1\n",
    "non-standard rx pl %5.1f will be programmed anyway\n",
    61.2f, 267.8f, 61.17f, 0xC0, 0x4883,
    0x3FFF,
};

// A double holds the product of two floats exactly; truncating it, not a
// float product, gives 6116 for 100.0 Hz on receive.
unsigned plcount(const Plconst &k, float ipl)
{
    return static_cast<unsigned>(static_cast<double>(ipl) * static_cast<double>(k.factor));
}

plkind plclass(const Plconst &k, float ipl)
{
    if (ipl == 0.0f)
        return PLNONE;
    // Written so that a NaN tone is out of range too. A count the record
    // cannot hold would wrap to a tone far below the one asked for.
    if (!(ipl >= k.lowest && ipl <= k.highest) || plcount(k, ipl) > k.maxcount)
        return PLOUTOFRANGE;
    const float *p = validpls;
    while (*p != 0.0f && *p != ipl)
        p++;
    return *p == 0.0f ? PLNONSTANDARD : PLSTANDARD;
}

unsigned short pllookup(const Plconst &k, float ipl)
{
    switch (plclass(k, ipl)) {
    case PLNONE:
        return 0xFFDF;
    case PLOUTOFRANGE:
        warn(k.outofrangeline, static_cast<double>(ipl));
        return k.outofrange;
    case PLNONSTANDARD:
        warn(k.nonstandardline, static_cast<double>(ipl));
        break;
    case PLSTANDARD:
        break;
    }
    unsigned c = ~plcount(k, ipl);
    return static_cast<unsigned short>(((c & 0xFFu) << 8) | k.marker | ((c >> 8) & 0x3Fu));
}

constexpr unsigned mplbit(int mpl)
{
    return mpl == 0 ? 0x80u : 0u;
}

// Bytes 4-5 or 6-7: the coded squelch pair of one direction.
void squelchpair(int *dplflag, int dpl, int dplinv, int *plflag, double pl, int mpl,
                 unsigned short (*lookup)(float), unsigned char pair[2])
{
    if (dpl == 0)
        *dplflag = 0;
    if (pl == 0.0)
        *plflag = 0;
    if (*dplflag) {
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
    } else if (*plflag) {
        unsigned answer = lookup(tosingle(pl));
        pair[0] = static_cast<unsigned char>(answer >> 8);
        pair[1] = static_cast<unsigned char>(mplbit(mpl) | (answer & 0x3Fu));
    } else {
        pair[0] = 0xFF;
        pair[1] = 0xDF;
    }
}

} // namespace

// Splits the divide ratio of one direction into its counters.
Counters dividers(unsigned vcofreq, unsigned refreq, bool lowband)
{
    unsigned n = vcofreq / refreq;
    Counters k{};
    k.cix = n % 3;
    unsigned n1 = n;
    if (!lowband)
        n1 = n / 3 - (k.cix == 0 ? 1u : 0u);
    k.a = n1 % 63;
    if (k.a == 0) {
        k.a = 63;
        n1 -= 63;
    }
    k.b = n1 / 63 - k.a;
    return k;
}

void selvbits(unsigned txfreq, unsigned rxfreq, unsigned *txvbits, unsigned *rxvbits)
{
    *txvbits = 0;
    *rxvbits = 0;
    band txband = bandof(txfreq);
    band rxband = bandof(rxfreq);

    if (gtxvcosplit == -1.0) {
        constexpr double txdefault[] = {47.1, 161.8, 459.5, 459.5, 825.0, 825.0};
        gtxvcosplit = txdefault[txband];
    }
    if (grxvcosplit == -1.0) {
        constexpr double rxdefault[] = {47.1, 150.0, 459.5, 459.5, 825.0, 825.0};
        grxvcosplit = rxdefault[rxband];
    }
    unsigned txvcosplit = splittohertz(gtxvcosplit);
    unsigned rxvcosplit = splittohertz(grxvcosplit);

    if (rxband == LOWBAND) {
        auto rx = static_cast<double>(rxfreq);
        if (rx < glbvco1splitrx)
            *rxvbits = 0;
        else if (rx < glbvco2splitrx)
            *rxvbits = 2;
        else if (rx < glbvco3splitrx)
            *rxvbits = 1;
        else
            *rxvbits = 3;
    }

    switch (txband) {
    case LOWBAND: {
        auto tx = static_cast<double>(txfreq);
        if (tx < glbvco1splittx)
            *txvbits = 3;
        else if (tx < glbvco2splittx)
            *txvbits = 1;
        else if (tx < glbvco3splittx)
            *txvbits = 2;
        else
            *txvbits = 0;
        break;
    }
    case HIGHBAND:
        *txvbits = txfreq < txvcosplit ? 3 : 1;
        *rxvbits = rxfreq < rxvcosplit ? 0 : 2;
        break;
    case UHF1:
        *txvbits = txfreq < txvcosplit ? 2 : 0;
        *rxvbits = rxfreq < rxvcosplit ? 3 : 1;
        break;
    case UHF25:
        *txvbits = txfreq < txvcosplit ? 3 : 1;
        *rxvbits = rxfreq < rxvcosplit ? 2 : 0;
        break;
    case BAND800:
        *txvbits = txfreq <= 825000000u ? 0 : 2;
        *rxvbits = 0;
        break;
    case ABOVEBANDS:
        break;
    }
}

unsigned pickrefreq(unsigned refreq, unsigned txfreq, refit *fit)
{
    unsigned f = txfreq >= HALVINGABOVE ? txfreq / 2 : txfreq;
    *fit = REFWANTED;
    if (f % refreq == 0)
        return refreq;
    unsigned alternative = refreq == 5000 ? 6250 : 5000;
    *fit = REFALTERNATIVE;
    if (f % alternative == 0)
        return alternative;
    *fit = REFNONE;
    return refreq;
}

unsigned selrefreq(unsigned refreq, unsigned txfreq)
{
    refit fit;
    unsigned r = pickrefreq(refreq, txfreq, &fit);
    // %u: a frequency above 2147483647 Hz is still shown in hertz.
    if (fit == REFALTERNATIVE) {
        if (r == 6250)
            warn("using ref. frequency of 6250 for %u\n", txfreq);
        else
            warn("using ref. frequency of 5000 for %u\n", txfreq);
    } else if (fit == REFNONE)
        warn("no valid ref. frequencies for %u\n", txfreq);
    return r;
}

unsigned encoderefreq(unsigned refreq)
{
    switch (refreq) {
    case 6250:
        return 0;
    case 4166:
        return 2;
    case 5000:
        return 3;
    default:
        return 1;
    }
}

unsigned short txplookup(float ipl)
{
    return pllookup(txplconst, ipl);
}

unsigned short rxplookup(float ipl)
{
    return pllookup(rxplconst, ipl);
}

plkind txplclass(float ipl)
{
    return plclass(txplconst, ipl);
}

plkind rxplclass(float ipl)
{
    return plclass(rxplconst, ipl);
}

bool standarddpl(int code)
{
    for (const Dplfunnybits *p = dplfunnybits; p->dpl != 0; p++)
        if (static_cast<int>(p->dpl) == code)
            return true;
    return false;
}

std::span<const Dplfunnybits> dplfunnytable()
{
    return {dplfunnybits, std::size(dplfunnybits) - 1};
}

unsigned dplookup(int ipl)
{
    for (const Dplfunnybits *p = dplfunnybits; p->dpl != 0; p++)
        if (static_cast<int>(p->dpl) == ipl)
            return p->funnybits;
    return 7;
}

unsigned totlookup(int secs)
{
    int i = secs / 15;
    if (i >= 0 && i <= 31)
        return static_cast<unsigned>(31 - i);
    warn("tot of %d seconds is too large, using 15 seconds\n", secs);
    return 30;
}

void calcbits(Modestruct *m, unsigned char plugbuf[16])
{
    unsigned tx = tohertz(m->txfreq);
    unsigned rx = tohertz(m->rxfreq);
    band txband = bandof(tx);
    band rxband = bandof(rx);

    unsigned txvbits;
    unsigned rxvbits;
    selvbits(tx, rx, &txvbits, &rxvbits);

    unsigned banddefault = txband == HIGHBAND ? 5000 : 6250;
    int wanted = static_cast<int>(banddefault);
    if (greffreq != -1)
        wanted = greffreq;
    if (m->refreq != -1)
        wanted = m->refreq;
    // Every divider below divides by the reference frequency.
    if (wanted <= 0) {
        warn("ref. frequency of %d is not positive, using %u\n", wanted, banddefault);
        wanted = static_cast<int>(banddefault);
    }
    unsigned refreq = selrefreq(static_cast<unsigned>(wanted), tx);

    // Above the bands the receive side follows the 800 band, as the transmit
    // side does.
    unsigned rxif;
    switch (rxband) {
    case LOWBAND:
        rxif = LBRXIF;
        break;
    case HIGHBAND:
    case UHF1:
        rxif = RXIF;
        break;
    default:
        rxif = RXIFBELOW;
        break;
    }

    for (int i = 0; i < 16; i++)
        plugbuf[i] = 0;

    unsigned txvcofreq;
    if (txband == LOWBAND)
        txvcofreq = LBTXBASE - tx;
    else
        txvcofreq = tx <= HALVINGABOVE ? tx : tx / 2;
    unsigned s = rx + rxif;
    unsigned rxvcofreq = rx <= HALVINGABOVE ? s : s / 2;

    Counters txk = dividers(txvcofreq, refreq, txband == LOWBAND);
    Counters rxk = dividers(rxvcofreq, refreq, rxband == LOWBAND);
    unsigned txc = txband == LOWBAND ? 3 : ctable[txk.cix];
    unsigned rxc;
    if (rxband == LOWBAND)
        rxc = m->rxextender != 0 ? 2 : 3;
    else
        rxc = ctable[rxk.cix];

    // A list longer than the list array holds counts only as far as the array.
    int listsize = m->scanlistsize;
    if (listsize > 256)
        listsize = 256;
    unsigned scanlist = 0xFFFFFFFFu;
    for (int i = 0; i < listsize; i++)
        scanlist &= ~(1u << ((32u - static_cast<unsigned>(m->npscanlist[i])) & 31u));
    plugbuf[0] = static_cast<unsigned char>(scanlist >> 24);
    plugbuf[1] = static_cast<unsigned char>(scanlist >> 16);
    plugbuf[2] = static_cast<unsigned char>(scanlist >> 8);
    plugbuf[3] = static_cast<unsigned char>(scanlist);

    squelchpair(&m->txdplflag, m->txdpl, m->txdplinv, &m->txplflag, m->txpl, m->txmpl, txplookup,
                &plugbuf[4]);
    squelchpair(&m->rxdplflag, m->rxdpl, m->rxdplinv, &m->rxplflag, m->rxpl, m->rxmpl, rxplookup,
                &plugbuf[6]);

    plugbuf[8] = static_cast<unsigned char>((totlookup(m->timeout) << 3)                    // bits 7-3
                                            | ((static_cast<unsigned>(m->txpower) & 1u) << 2) // bit 2
                                            | encoderefreq(refreq));                          // bits 1-0
    plugbuf[9] = static_cast<unsigned char>((static_cast<unsigned>(m->scantype) << 6)         // bits 7-6
                                            | (m->tbscan == 0 ? 0x20u : 0u)                   // bit 5
                                            | ((static_cast<unsigned>(m->p2scanmode) - 1u) & 0x1Fu));
    plugbuf[10] = static_cast<unsigned char>((static_cast<unsigned>(m->npscansource) << 7)    // bit 7
                                             | (static_cast<unsigned>(m->squelchtype) << 5)   // bits 6-5
                                             | ((static_cast<unsigned>(m->p1scanmode) - 1u) & 0x1Fu));
    plugbuf[11] = static_cast<unsigned char>((txvbits << 6)      // bits 7-6
                                             | (txc << 4)        // bits 5-4
                                             | (rxvbits << 2)    // bits 3-2
                                             | rxc);             // bits 1-0
    plugbuf[12] = static_cast<unsigned char>((((txk.b >> 6) & 0xFu) << 4) | ((rxk.b >> 6) & 0xFu));
    plugbuf[13] = static_cast<unsigned char>((((txk.b >> 2) & 0xFu) << 4) | ((rxk.b >> 2) & 0xFu));
    plugbuf[14] = static_cast<unsigned char>(((txk.b & 3u) << 6)            // bits 7-6: txb 1-0
                                             | (((txk.a >> 4) & 3u) << 4)   // bits 5-4: txa 5-4
                                             | ((rxk.b & 3u) << 2)          // bits 3-2: rxb 1-0
                                             | ((rxk.a >> 4) & 3u));        // bits 1-0: rxa 5-4
    plugbuf[15] = static_cast<unsigned char>(((txk.a & 0xFu) << 4) | (rxk.a & 0xFu));
}
