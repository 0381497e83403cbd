// The exact decoding's greffreq. The reference code 1 stands for a
// reference frequency other than the three that a reffreq statement names:
// only greffreq gives it, one value for every mode without a reffreq of its
// own. The records keep the divide ratios, not the value, and many values
// give the same ratios: the value is searched for, and the text checked.

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <memory>
#include <vector>

#include "exact.h"

namespace {

// The values of the reference frequency under which the frequency of one
// direction, read from its counters, lies in the band b; false for none.
// The counters are taken as they stand (turn 0), or with the B counter one
// turn of its ten bits below zero (turn -1), as a ratio below 63 times 63
// leaves it; the 800 band halves above 550 MHz only.
bool fitting(const Record r, band b, bool tx, long long turn, long long times, long long *lo, long long *hi)
{
    Recordcounters k = recordcounters(r, tx);
    if (k.null)
        return false;
    long long flo = bandlowest[b];
    long long fhi = bandlowest[b + 1] - 1;
    if (b == BAND800 && times == 1)
        flo = fhi = HALVINGABOVE;
    // The 800 band's transmit VCO range turns at 825 MHz, whatever the
    // splits: the value keeps each frequency on its side.
    if (b == BAND800 && tx && times == 2) {
        if (fieldvalue(recordfield(FTXRANGE), r) == 0)
            fhi = std::min(fhi, static_cast<long long>(TURN800));
        else
            flo = std::max(flo, static_cast<long long>(TURN800) + 1);
    }
    // The frequency is the value times the ratio, times 2 where the 800
    // band halves, with the receive IF and the low band's transmit base: the
    // value times the ratio lies from glo to ghi.
    long long glo = flo;
    long long ghi = fhi;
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

// Searches the values that put the frequencies of the records of the code 1
// in the band within, and keeps in best the text of the first that brings
// more bits back than fewest says were brought back so far (-1: none tried).
void searchgreffreq(const Exactimage *x, band within, const Settings &any, Exactimage *best, long long *fewest)
{
    // The readings of each direction of each record of the code, as the
    // ends of their ranges of values: where a range opens, and one past
    // where it closes.
    struct End {
        long long value;
        int step;
        bool operator<(const End &o) const { return value < o.value; }
    };
    std::vector<End> ends(16 * EXACTRECORDS);
    auto seen = [](const std::vector<End> &e, int n, long long open, long long close) {
        for (int k = 0; k < n; k += 2)
            if (e[static_cast<size_t>(k)].value == open && e[static_cast<size_t>(k) + 1].value == close)
                return true;
        return false;
    };
    int nends = 0;
    bool ones = false;
    for (int i = 0; i < x->n; i++) {
        if (!x->defined[i] || readrecord(x->image[i], x->radioband).refcode != 1)
            continue;
        ones = true;
        for (bool tx : {true, false})
            for (long long turn : {0, -1})
                for (long long times : {2, 1}) {
                    long long l;
                    long long h;
                    if ((times == 1 || within == BAND800) && fitting(x->image[i], within, tx, turn, times, &l, &h) &&
                        !seen(ends, nends, l, h + 1)) {
                        ends[static_cast<size_t>(nends++)] = {l, 1};
                        ends[static_cast<size_t>(nends++)] = {h + 1, -1};
                    }
                }
    }
    if (!ones)
        return;
    // The values that most readings agree on. A frequency left out reads as
    // no frequency of the band, and agrees with none; the records of such
    // modes read alike, and count once.
    std::sort(ends.begin(), ends.begin() + nends);
    struct Segment {
        long long lo;
        long long hi;
        int depth;
    };
    std::vector<Segment> segments(16 * EXACTRECORDS);
    int nsegments = 0;
    int depth = 0;
    for (int e = 0; e + 1 < nends; e++) {
        depth += ends[static_cast<size_t>(e)].step;
        long long lo = ends[static_cast<size_t>(e)].value;
        long long hi = ends[static_cast<size_t>(e) + 1].value - 1;
        if (depth > 0 && lo <= hi)
            segments[static_cast<size_t>(nsegments++)] = {lo, hi, depth};
    }
    std::stable_sort(segments.begin(), segments.begin() + nsegments,
                     [](const Segment &a, const Segment &b) { return a.depth > b.depth; });
    // In the few ranges most readings agree on, the roundest value and the
    // channel steps there; then the channel steps and the smallest values,
    // under which the counters wrap.
    constexpr long long steps[] = {12500, 25000, 10000, 20000, 15000, 30000, 7500, 3125, 2500,
                                   1250,  1000,  500,   250,   100,   50,    25,   10};
    constexpr int nranges = 4;
    constexpr int smallest = 16;
    long long tries[(nranges + 1) * (1 + std::size(steps)) + smallest];
    int ntries = 0;
    auto add = [&](long long v) {
        for (int t = 0; t < ntries; t++)
            if (tries[t] == v)
                return;
        tries[ntries++] = v;
    };
    for (int k = 0; k < nsegments && k < nranges; k++) {
        const Segment &g = segments[static_cast<size_t>(k)];
        add(roundest(g.lo, g.hi, g.lo));
        for (long long v : steps)
            if (v >= g.lo && v <= g.hi)
                add(v);
    }
    for (long long v : steps)
        add(v);
    for (int v = 1; v <= smallest; v++)
        add(v);
    // Each value is tried on the whole image, splits and all, as the
    // generator would make it again: the first that brings every bit back
    // wins, else the one that brings most back.
    // 80 KB: on the heap.
    auto held = std::make_unique<Exactimage>();
    Exactimage &trial = *held;
    for (int t = 0; t < ntries && *fewest != 0; t++) {
        Settings s = any;
        s.reffreq = static_cast<int>(tries[t]);
        trial = *x;
        trial.greffreq = s.reffreq;
        bool all = true;
        for (int i = 0; i < x->n && all; i++)
            if (x->defined[i] && readrecord(x->image[i], x->radioband).refcode == 1)
                all = fromrecordunder(x->image[i], within, &trial.modes[i], s);
        if (!all)
            continue;
        choosesplits(&trial);
        encodeall(&trial, trial.splits);
        long long wrong = 0;
        for (int i = 0; i < x->n; i++)
            if (x->defined[i])
                for (int k = 0; k < RECORDSIZE; k++)
                    wrong += std::popcount(static_cast<unsigned>(x->image[i][k] ^ trial.regenerated[i][k]));
        if (*fewest < 0 || wrong < *fewest) {
            *fewest = wrong;
            *best = trial;
        }
    }
}

} // namespace

void choosegreffreq(Exactimage *x, const Settings &any)
{
    x->greffreq = -1;
    auto kept = std::make_unique<Exactimage>();
    Exactimage &best = *kept;
    long long fewest = -1;
    searchgreffreq(x, x->radioband, any, &best, &fewest);
    // The high band and UHF range 1 read the counters alike, and the
    // generator encodes a frequency by the band it lies in: 250.0 MHz under
    // greffreq 1.0 is UHF range 1's, and only a value that puts it there
    // brings its VCO ranges back.
    band sibling = x->radioband == HIGHBAND ? UHF1 : x->radioband == UHF1 ? HIGHBAND : x->radioband;
    if (fewest != 0 && sibling != x->radioband)
        searchgreffreq(x, sibling, any, &best, &fewest);
    if (fewest >= 0) {
        x->greffreq = best.greffreq;
        for (int i = 0; i < x->n; i++)
            x->modes[i] = best.modes[i];
    }
}
