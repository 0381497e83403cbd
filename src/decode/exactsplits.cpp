// The exact decoding's choice of the split settings: the VCO range bits of
// every record ask each split to lie above or below its frequencies; the
// text sets a split only where the default gives other bits.

#include "exact.h"
#include "numbers.h"

namespace {

double &split(Settings &s, int k)
{
    return s.*splitsettings[k].value;
}

// Values that put a split above or below every frequency of the bands.
constexpr double splitabove[NSPLITS] = {4000.0, 4000.0, 1e10, 1e10, 1e10, 1e10, 1e10, 1e10};
constexpr int txgroup[4] = {TXVCO, LBVCO1TX, LBVCO2TX, LBVCO3TX};
constexpr int rxgroup[4] = {RXVCO, LBVCO1RX, LBVCO2RX, LBVCO3RX};

// What the records ask of each split: to lie above a frequency (the split
// must exceed it) or at or below one.
struct Bound {
    long long hz;
    bool above;
};

struct Bounds {
    Bound list[EXACTRECORDS];
    int n = 0;
    void add(long long hz, bool above)
    {
        if (n < EXACTRECORDS)
            list[n++] = {hz, above};
    }
    int satisfied(long long s) const
    {
        int k = 0;
        for (int i = 0; i < n; i++)
            k += list[i].above ? s > list[i].hz : s <= list[i].hz;
        return k;
    }
};

// The encoder's range bits are asked under every placement of the four
// splits of one direction, each above or below the frequency: the
// placements that give the record's bits tell which way each split must
// lie.
void bound(const Settings &base, const Checkmode &m, const Record r, bool tx, Bounds *b)
{
    const int *group = tx ? txgroup : rxgroup;
    unsigned want = fieldvalue(recordfield(tx ? FTXRANGE : FRXRANGE), r);
    unsigned tx0 = hzarg(m, true);
    unsigned rx0 = hzarg(m, false);
    long long f = tx ? tx0 : rx0;
    unsigned allset = 0xF;
    unsigned allclear = 0xF;
    bool any = false;
    for (unsigned combo = 0; combo < 16; combo++) {
        Settings s = base;
        for (int j = 0; j < 4; j++)
            split(s, group[j]) = (combo >> j & 1u) ? splitabove[group[j]] : 0.0;
        unsigned txv;
        unsigned rxv;
        selvbits(s, tx0, rx0, &txv, &rxv);
        if ((tx ? txv : rxv) != want)
            continue;
        any = true;
        allset &= combo;
        allclear &= ~combo;
    }
    if (!any)
        return;
    for (int j = 0; j < 4; j++) {
        if (allset >> j & 1u)
            b[group[j]].add(f, true);
        else if (allclear >> j & 1u)
            b[group[j]].add(f, false);
    }
}


// Records whose range bits of the split's direction come out otherwise
// with the split's text at hz.
int misfits(const Exactimage &x, int k, long long hz)
{
    Settings s = x.splits;
    split(s, k) = exactvalue(hz);
    const Recordfield &range = recordfield(k == TXVCO ? FTXRANGE : FRXRANGE);
    int bad = 0;
    for (int i = 0; i < x.n; i++) {
        if (!x.defined[i])
            continue;
        unsigned txv;
        unsigned rxv;
        selvbits(s, hzarg(x.modes[i], true), hzarg(x.modes[i], false), &txv, &rxv);
        if ((k == TXVCO ? txv : rxv) != fieldvalue(range, x.image[i]))
            bad++;
    }
    return bad;
}

// The encoder's conversion of a split text, which may lose a hertz, decides
// among the texts next to the value chosen.
long long nearestfit(const Exactimage &x, int k, long long hz, long long lo, long long hi)
{
    long long best = hz;
    int fewest = misfits(x, k, hz);
    for (long long d : {1, -1, 2, -2}) {
        long long v = hz + d;
        if (fewest == 0 || v < lo || v > hi + 1)
            continue;
        int bad = misfits(x, k, v);
        if (bad < fewest) {
            fewest = bad;
            best = v;
        }
    }
    return best;
}

} // namespace

long long roundest(long long lo, long long hi, long long near)
{
    for (long long p = 1000000000; p >= 1; p /= 10) {
        long long first = (lo + p - 1) / p * p;
        if (first > hi)
            continue;
        long long last = hi / p * p;
        long long v = near / p * p;
        if (v < first)
            v = first;
        if (v > last)
            v = last;
        if (v + p <= last && near - v > v + p - near)
            v += p;
        return v;
    }
    return lo;
}

void choosesplits(Exactimage *x)
{
    int first = -1;
    for (int i = 0; i < x->n && first < 0; i++)
        if (x->defined[i])
            first = i;
    Settings base = defaultsettings;
    base.reffreq = x->greffreq;
    if (first < 0) {
        x->splits = firstsplits(base, 0, 0);
        return;
    }
    x->splits = firstsplits(base, hzarg(x->modes[first], true), hzarg(x->modes[first], false));
    const Settings defaults = x->splits;

    encodeall(x, defaults);
    Bounds b[NSPLITS];
    bool groupwrong[2] = {false, false};
    const Recordfield &txrange = recordfield(FTXRANGE);
    const Recordfield &rxrange = recordfield(FRXRANGE);
    for (int i = 0; i < x->n; i++) {
        if (!x->defined[i])
            continue;
        bound(defaults, x->modes[i], x->image[i], true, b);
        bound(defaults, x->modes[i], x->image[i], false, b);
        if (fielddiffers(txrange, x->image[i], x->regenerated[i]))
            groupwrong[0] = true;
        if (fielddiffers(rxrange, x->image[i], x->regenerated[i]))
            groupwrong[1] = true;
    }
    for (int k = 0; k < NSPLITS; k++) {
        const Bounds &bk = b[k];
        if (bk.n == 0)
            continue;
        bool vco = splitsettings[k].megahertz;
        double d = defaults.*splitsettings[k].value;
        long long nearhz = vco ? static_cast<long long>(d * 1e6) : static_cast<long long>(d);
        // The split that most records agree on: when they contradict each
        // other, only the fewest are left with other range bits.
        long long best = nearhz;
        int most = bk.satisfied(best);
        for (int i = 0; i < bk.n; i++) {
            long long v = bk.list[i].above ? bk.list[i].hz + 1 : bk.list[i].hz;
            int agree = bk.satisfied(v);
            if (agree > most) {
                most = agree;
                best = v;
            }
        }
        // For the two VCO splits the default's own conversion is the
        // encoder's: the pass with the defaults tells whether it fits.
        bool fits = vco ? !groupwrong[k == TXVCO ? 0 : 1] : bk.satisfied(static_cast<long long>(d)) == bk.n;
        if (fits || bk.satisfied(nearhz) >= most)
            continue;
        long long lo = 0;
        long long hi = MAXHZ;
        for (int i = 0; i < bk.n; i++) {
            const Bound &c = bk.list[i];
            bool agrees = c.above ? best > c.hz : best <= c.hz;
            if (agrees && c.above && c.hz + 1 > lo)
                lo = c.hz + 1;
            if (agrees && !c.above && c.hz < hi)
                hi = c.hz;
        }
        // A split text converts to its hertz or, in the encoder's
        // extended-precision product, to one below: one hertz to spare.
        long long v = roundest(vco && lo < hi ? lo + 1 : lo, hi, nearhz);
        if (vco)
            v = nearestfit(*x, k, v, lo, hi);
        x->printsplit[k] = true;
        x->splithz[k] = v;
        split(x->splits, k) = vco ? exactvalue(v) : static_cast<double>(v);
    }
}
