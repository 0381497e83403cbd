// The exact decoding's greffreq. The reference code 1 stands for a
// reference frequency other than the three that a reffreq statement names:
// only greffreq gives it, one value for every mode without a reffreq of its
// own. The records keep the divide ratios, not the value, and many values
// give the same ratios: the value is searched for, and the text checked.

#include <algorithm>

#include "exact.h"

namespace {

// The values of the reference frequency under which the frequency of one
// direction, read from its counters, lies in the band b; false for none.
// The counters are taken as they stand (turn 0), or with the B counter one
// turn of its ten bits below zero (turn -1), as a ratio below 63 times 63
// leaves it.
bool fitting(const Record r, band b, bool tx, long long turn, long long *lo, long long *hi)
{
    Recordcounters k = recordcounters(r, tx);
    if (k.null)
        return false;
    long long flo = bandlowest[b];
    long long fhi = bandlowest[b + 1] - 1;
    // The frequency is the value times the ratio, times 2 in the 800 band,
    // with the receive IF and the low band's transmit base: the value times
    // the ratio lies from glo to ghi.
    long long glo = flo;
    long long ghi = fhi;
    long long times = b == BAND800 ? 2 : 1;
    if (b == LOWBAND) {
        glo = tx ? LBTXBASE - fhi : flo + LBRXIF;
        ghi = tx ? LBTXBASE - flo : fhi + LBRXIF;
    } else if (!tx) {
        long long offset = b == UHF25 || b == BAND800 ? -static_cast<long long>(RXIF) : RXIF;
        glo = flo + offset;
        ghi = fhi + offset;
    }
    long long n = times * (dividerratio(k.a, k.b, k.c, b == LOWBAND) + turn * 1024 * (b == LOWBAND ? 63 : 189));
    if (n <= 0 || ghi < 0)
        return false;
    *lo = std::max((std::max(glo, 0LL) + n - 1) / n, 1LL);
    *hi = ghi / n;
    return *lo <= *hi;
}

} // namespace

void choosegreffreq(Exactimage *x, const Settings &any)
{
    x->greffreq = -1;
    bool ones = false;
    long long lo = 1;
    long long hi = MAXHZ;
    for (int i = 0; i < x->n; i++) {
        if (!x->defined[i] || readrecord(x->image[i], x->radioband).refcode != 1)
            continue;
        ones = true;
        // Of the two readings the first that agrees with the records before;
        // a direction that agrees with none (a frequency left out) is passed
        // over.
        for (bool tx : {true, false})
            for (long long turn : {0, -1}) {
                long long l;
                long long h;
                if (fitting(x->image[i], x->radioband, tx, turn, &l, &h) && l <= hi && h >= lo) {
                    lo = std::max(l, lo);
                    hi = std::min(h, hi);
                    break;
                }
            }
    }
    if (!ones)
        return;
    // The roundest value that puts every frequency in the band; else the
    // smallest, under which the wrapped counters reach every frequency.
    constexpr int smallest = 16;
    long long tries[smallest + 1];
    int ntries = 0;
    if (lo <= hi)
        tries[ntries++] = roundest(lo, hi, lo);
    for (int v = 1; v <= smallest; v++)
        tries[ntries++] = v;
    static Checkmode texts[EXACTRECORDS];
    // A value under which the VCO ranges come back too before one under
    // which only the splits may bring them back.
    for (bool rangetoo : {true, false}) {
        for (int t = 0; t < ntries; t++) {
            Settings s = any;
            s.reffreq = static_cast<int>(tries[t]);
            bool all = true;
            for (int i = 0; i < x->n && all; i++) {
                texts[i] = x->modes[i];
                if (x->defined[i] && readrecord(x->image[i], x->radioband).refcode == 1)
                    all = fromrecordunder(x->image[i], x->radioband, &texts[i], s, rangetoo);
            }
            if (!all)
                continue;
            x->greffreq = s.reffreq;
            for (int i = 0; i < x->n; i++)
                x->modes[i] = texts[i];
            return;
        }
    }
}
