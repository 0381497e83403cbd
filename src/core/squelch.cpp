// The squelch codes and the timer: the tone count of a PL tone, the extra
// bits of a DPL code, and the timer code.

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "encoder.h"
#include "warn.h"

static_assert(static_cast<float>(TXTONEFACTOR) == 18.0616f && static_cast<float>(RXTONEFACTOR) == 61.17f);

namespace {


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

unsigned short pllookup(const Plconst &k, float ipl, Diagnostics *warnings)
{
    switch (plclass(k, ipl)) {
    case PLNONE:
        return 0xFFDF;
    case PLOUTOFRANGE:
        encoderwarn(warnings, k.outofrangeline, static_cast<double>(ipl));
        return k.outofrange;
    case PLNONSTANDARD:
        encoderwarn(warnings, k.nonstandardline, static_cast<double>(ipl));
        break;
    case PLSTANDARD:
        break;
    }
    unsigned c = ~plcount(k, ipl);
    return static_cast<unsigned short>(((c & 0xFFu) << 8) | k.marker | ((c >> 8) & 0x3Fu));
}

} // namespace

unsigned short txplookup(float ipl, Diagnostics *warnings)
{
    return pllookup(txplconst, ipl, warnings);
}

unsigned short rxplookup(float ipl, Diagnostics *warnings)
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

unsigned totlookup(int secs, Diagnostics *warnings)
{
    int i = secs / 15;
    if (i >= 0 && i <= 31)
        return static_cast<unsigned>(31 - i);
    encoderwarn(warnings, "tot of %d seconds is too large, using 15 seconds\n", secs);
    return 30;
}

