// The encoder: one mode definition in, its 16-byte mode record out.

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "encoder.h"
#include "numbers.h"

// Frequencies, counters and their wrap-around are 32-bit unsigned arithmetic.
static_assert(sizeof(unsigned) == 4);
static_assert(static_cast<float>(TXTONEFACTOR) == 18.0616f && static_cast<float>(RXTONEFACTOR) == 61.17f);

namespace {

// A caller that checks records instead of writing them passes no stream.
[[gnu::format(printf, 2, 3)]] void warn(FILE *warnings, const char *fmt, ...)
{
    if (warnings == nullptr)
        return;
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(warnings, fmt, ap);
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

} // namespace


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
    18.1f, 907.1f, static_cast<float>(TXTONEFACTOR), 0xA0, 0x12AE,
    0x1FFF,     // 13 bits: byte 5 bit 5 is the marker's, not the count's
};
constexpr Plconst rxplconst = {
    "rx pl code %f is out of range, using 254.1\n",
    "non-standard rx pl %5.1f will be programmed anyway\n",
    61.2f, 267.8f, static_cast<float>(RXTONEFACTOR), 0xC0, 0x4883,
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

unsigned short pllookup(const Plconst &k, float ipl, FILE *warnings)
{
    switch (plclass(k, ipl)) {
    case PLNONE:
        return 0xFFDF;
    case PLOUTOFRANGE:
        warn(warnings, k.outofrangeline, static_cast<double>(ipl));
        return k.outofrange;
    case PLNONSTANDARD:
        warn(warnings, k.nonstandardline, static_cast<double>(ipl));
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

// Bytes 4-5 or 6-7: the coded squelch pair of one direction, whose flags
// are those heldsquelch leaves.
void squelchpair(int dplflag, int dpl, int dplinv, int plflag, double pl, int mpl,
                 unsigned short (*lookup)(float, FILE *), FILE *warnings, unsigned char pair[2])
{
    if (dplflag) {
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
        pair[1] = static_cast<unsigned char>(mplbit(mpl) | (answer & 0x3Fu));
    } else {
        pair[0] = 0xFF;
        pair[1] = 0xDF;
    }
}

constexpr double txdefaultsplit[] = {47.1, 161.8, 459.5, 459.5, 825.0, 825.0};
constexpr double rxdefaultsplit[] = {47.1, 150.0, 459.5, 459.5, 825.0, 825.0};

// The split in force: the one set, or the default of this call's band.
unsigned splitinforce(double split, const double (&defaults)[6], band b)
{
    return splittohertz(split == -1.0 ? defaults[b] : split);
}

} // namespace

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

double txsplitdefault(band b)
{
    return txdefaultsplit[b];
}

double rxsplitdefault(band b)
{
    return rxdefaultsplit[b];
}

Settings firstsplits(const Settings &s, unsigned txhz, unsigned rxhz)
{
    Settings f = s;
    if (f.txvcosplit == -1.0)
        f.txvcosplit = txdefaultsplit[bandof(txhz)];
    if (f.rxvcosplit == -1.0)
        f.rxvcosplit = rxdefaultsplit[bandof(rxhz)];
    return f;
}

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

long long dividerratio(unsigned a, unsigned b, unsigned c, bool lowband)
{
    long long n1 = 64LL * a + 63LL * b;
    return lowband ? n1 : 3 * n1 + prescalercount[c & 3u];
}

namespace {

// The VCO frequency the counters hold: the divide ratio that the record's
// fields make again, times the reference frequency.
long long heldvco(unsigned vco, unsigned ref, bool low)
{
    Counters k = dividers(vco, ref, low);
    return dividerratio(k.a & 0x3Fu, k.b & 0x3FFu, prescalercode[k.cix], low) * ref;
}

} // namespace

long long heldtx(unsigned tx, band b, unsigned ref)
{
    if (b == LOWBAND)
        return static_cast<long long>(LBTXBASE) - heldvco(LBTXBASE - tx, ref, true);
    if (tx <= HALVINGABOVE)
        return heldvco(tx, ref, false);
    return 2 * heldvco(tx / 2, ref, false);
}

long long heldrx(unsigned rx, band b, unsigned ref)
{
    unsigned off = rxoffset(b);
    unsigned s = rx + off;
    long long vco = rx <= HALVINGABOVE ? heldvco(s, ref, b == LOWBAND) : 2 * heldvco(s / 2, ref, false);
    return vco - static_cast<int>(off);
}

unsigned lbtxvbits(const Settings &s, unsigned txfreq)
{
    auto tx = static_cast<double>(txfreq);
    if (tx < s.lbvco1splittx)
        return 3;
    if (tx < s.lbvco2splittx)
        return 1;
    if (tx < s.lbvco3splittx)
        return 2;
    return 0;
}

unsigned lbrxvbits(const Settings &s, unsigned rxfreq)
{
    auto rx = static_cast<double>(rxfreq);
    if (rx < s.lbvco1splitrx)
        return 0;
    if (rx < s.lbvco2splitrx)
        return 2;
    if (rx < s.lbvco3splitrx)
        return 1;
    return 3;
}

void selvbits(const Settings &s, unsigned txfreq, unsigned rxfreq, unsigned *txvbits, unsigned *rxvbits)
{
    *txvbits = 0;
    *rxvbits = 0;
    band txband = bandof(txfreq);
    band rxband = bandof(rxfreq);
    unsigned txvcosplit = splitinforce(s.txvcosplit, txdefaultsplit, txband);
    unsigned rxvcosplit = splitinforce(s.rxvcosplit, rxdefaultsplit, rxband);

    if (rxband == LOWBAND)
        *rxvbits = lbrxvbits(s, rxfreq);

    switch (txband) {
    case LOWBAND:
        *txvbits = lbtxvbits(s, txfreq);
        break;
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

unsigned bandrefreq(band txband)
{
    return txband == HIGHBAND ? 5000 : 6250;
}

int wantedrefreq(const Settings &s, const Modestruct &m, band txband)
{
    auto wanted = static_cast<int>(bandrefreq(txband));
    if (s.reffreq != -1)
        wanted = s.reffreq;
    if (m.refreq != -1)
        wanted = m.refreq;
    return wanted;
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

unsigned selrefreq(unsigned refreq, unsigned txfreq, FILE *warnings)
{
    refit fit;
    unsigned r = pickrefreq(refreq, txfreq, &fit);
    // %u: a frequency above 2147483647 Hz is still shown in hertz.
    if (fit == REFALTERNATIVE) {
        if (r == 6250)
            warn(warnings, "using ref. frequency of 6250 for %u\n", txfreq);
        else
            warn(warnings, "using ref. frequency of 5000 for %u\n", txfreq);
    } else if (fit == REFNONE)
        warn(warnings, "no valid ref. frequencies for %u\n", txfreq);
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

// Above the bands the receive side follows the 800 band, as the transmit
// side does.
unsigned rxoffset(band rxband)
{
    switch (rxband) {
    case LOWBAND:
        return LBRXIF;
    case HIGHBAND:
    case UHF1:
        return RXIF;
    default:
        return RXIFBELOW;
    }
}

unsigned short txplookup(float ipl, FILE *warnings)
{
    return pllookup(txplconst, ipl, warnings);
}

unsigned short rxplookup(float ipl, FILE *warnings)
{
    return pllookup(rxplconst, ipl, warnings);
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

unsigned totlookup(int secs, FILE *warnings)
{
    int i = secs / 15;
    if (i >= 0 && i <= 31)
        return static_cast<unsigned>(31 - i);
    warn(warnings, "tot of %d seconds is too large, using 15 seconds\n", secs);
    return 30;
}

void calcbits(const Modestruct *gmodedef, const Settings &s, unsigned char plugbuf[16], FILE *warnings)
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
        unsigned banddefault = bandrefreq(txband);
        warn(warnings, "ref. frequency of %d is not positive, using %u\n", wanted, banddefault);
        wanted = static_cast<int>(banddefault);
    }
    unsigned refreq = selrefreq(static_cast<unsigned>(wanted), tx, warnings);
    unsigned rxif = rxoffset(rxband);

    for (int i = 0; i < 16; i++)
        plugbuf[i] = 0;

    unsigned txvcofreq;
    if (txband == LOWBAND)
        txvcofreq = LBTXBASE - tx;
    else
        txvcofreq = tx <= HALVINGABOVE ? tx : tx / 2;
    unsigned sum = rx + rxif;
    unsigned rxvcofreq = rx <= HALVINGABOVE ? sum : sum / 2;

    Counters txk = dividers(txvcofreq, refreq, txband == LOWBAND);
    Counters rxk = dividers(rxvcofreq, refreq, rxband == LOWBAND);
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
    unsigned scanlist = 0xFFFFFFFFu;
    for (int i = 0; i < listsize; i++)
        scanlist &= ~(1u << ((32u - static_cast<unsigned>(m.npscanlist[i])) & 31u));
    plugbuf[0] = static_cast<unsigned char>(scanlist >> 24);
    plugbuf[1] = static_cast<unsigned char>(scanlist >> 16);
    plugbuf[2] = static_cast<unsigned char>(scanlist >> 8);
    plugbuf[3] = static_cast<unsigned char>(scanlist);

    squelchpair(m.txdplflag, m.txdpl, m.txdplinv, m.txplflag, m.txpl, m.txmpl, txplookup, warnings, &plugbuf[4]);
    squelchpair(m.rxdplflag, m.rxdpl, m.rxdplinv, m.rxplflag, m.rxpl, m.rxmpl, rxplookup, warnings, &plugbuf[6]);

    plugbuf[8] = static_cast<unsigned char>((totlookup(m.timeout, warnings) << 3)          // bits 7-3
                                            | ((static_cast<unsigned>(m.txpower) & 1u) << 2) // bit 2
                                            | encoderefreq(refreq));                          // bits 1-0
    plugbuf[9] = static_cast<unsigned char>((static_cast<unsigned>(m.scantype) << 6)         // bits 7-6
                                            | (m.tbscan == 0 ? 0x20u : 0u)                   // bit 5
                                            | ((static_cast<unsigned>(m.p2scanmode) - 1u) & 0x1Fu));
    plugbuf[10] = static_cast<unsigned char>((static_cast<unsigned>(m.npscansource) << 7)    // bit 7
                                             | (static_cast<unsigned>(m.squelchtype) << 5)   // bits 6-5
                                             | ((static_cast<unsigned>(m.p1scanmode) - 1u) & 0x1Fu));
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

Modebytes encodemode(const Settings &s, const Modestruct &m)
{
    Modebytes r;
    calcbits(&m, s, r.data(), nullptr);
    return r;
}
