// The exact decoding's choice of text for one record: the statements whose
// values the encoder turns back into the record's bits, the shortest where
// several do.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "exact.h"
#include "numbers.h"

namespace {

// A mode with every field at the generator's default.
void checkinit(Checkmode *m)
{
    *m = Checkmode{};
    initmode(&m->mode);
    m->mode.defined = 1;
}

// The mode definition the generator reads from the text: the scanner keeps
// exactvalue of a decimal text.
void tomode(const Checkmode &c, Modestruct *m)
{
    *m = c.mode;
    m->txpl = exactvalue(c.txplmillionths);
    m->rxpl = exactvalue(c.rxplmillionths);
    m->txfreq = c.txfreqset ? exactvalue(c.txhz) : 0.0;
    m->rxfreq = c.rxfreqset ? exactvalue(c.rxhz) : 0.0;
}

constexpr int MAXCANDIDATES = 16;

// The splits of one direction that a description file without split
// statements has in band b, in hertz: the VCO range of a frequency changes
// at each.
int defaultsplits(band b, bool tx, long long out[3])
{
    if (b != LOWBAND) {
        out[0] = std::llround((tx ? txsplitdefault(b) : rxsplitdefault(b)) * 1e6);
        return 1;
    }
    const int *group = tx ? lbtxsplits : lbrxsplits;
    for (int j = 0; j < 3; j++)
        out[j] = static_cast<long long>(defaultsettings.*splitsettings[group[j]].value);
    return 3;
}

// Under a small reference frequency the B counter outgrows its ten bits,
// which keep it only modulo 1024 (and a ratio below 63 times 63 makes it
// negative): of the runs of frequencies in the band that counters so
// wrapped stand for, the one that holds the roundest frequency, into
// start (where the divide ratio is exact) and round. False for none.
bool wrapped(long long hz, band b, bool tx, long long ref, long long *start, long long *round)
{
    long long step = ref * 1024 * (b == LOWBAND ? 63 : 189) * (b == BAND800 ? 2 : 1);
    // The 800 band halves above 550 MHz only.
    long long lo = b == BAND800 ? HALVINGABOVE + 1 : bandlowest[b];
    long long hi = bandlowest[b + 1] - 1;
    long long run = b == BAND800 ? 2 * ref : ref;
    long long bestzeros = 0;
    // The runs that reach into the band, the first from below it.
    bool down = b == LOWBAND && tx;
    long long from = down ? lo : lo - run + 1;
    for (long long first = from + ((hz - from) % step + step) % step; first <= (down ? hi + run - 1 : hi);
         first += step) {
        long long runlo = std::max(down ? first - run + 1 : first, lo);
        long long runhi = std::min(down ? first : first + run - 1, hi);
        if (runlo > runhi)
            continue;
        long long f = roundest(runlo, runhi, runlo);
        long long zeros = 1;
        while (zeros < 1000000000 && f % (zeros * 10) == 0)
            zeros *= 10;
        if (zeros > bestzeros) {
            *start = first;
            *round = f;
            bestzeros = zeros;
        }
    }
    return bestzeros > 0;
}

// Candidate frequencies for one direction, best first. The counters give
// the lowest frequency of the run of frequencies that divide down to them;
// the multiple of the reference frequency within that run is the one a
// user writes (and the only one for which the generator keeps the
// reference on transmit), and just above 550 MHz the 800 band halves.
int candidates(const Record r, band b, bool tx, long long ref, long long out[MAXCANDIDATES])
{
    long long hz = counterhz(r, b, tx, ref);
    int n = 0;
    auto add = [&](long long v) {
        if (v < 0 || v > MAXHZ)
            return;
        for (int i = 0; i < n; i++)
            if (out[i] == v)
                return;
        out[n++] = v;
    };
    if (hz >= 0) {
        // Up to 550 MHz the divider does not halve, and exactly 550 MHz lies
        // in the 800 band: the VCO frequency read unhalved may hold it.
        constexpr long long EDGE800 = HALVINGABOVE;
        long long unhalved = (hz - (tx ? 0 : RXIF)) / 2 + (tx ? 0 : RXIF);
        if (b == BAND800 && unhalved <= EDGE800 && EDGE800 < unhalved + ref)
            add(EDGE800);
        if (b == LOWBAND && tx)
            add(hz - hz % ref);     // the run reaches down from hz
        else
            add((hz + ref - 1) / ref * ref);
        add(hz);
        if (b == BAND800) {
            // The 800 band's run is two reference steps long.
            add((hz + ref - 1) / ref * ref + ref);
            add(hz + 1);
            if (unhalved <= EDGE800)
                add(unhalved);
        }
        // A run that a default split cuts holds frequencies of two VCO
        // ranges: the roundest of each side, for the text that gives the
        // record's range without a split statement (49.9975 MHz, which
        // transmits on 50.0 MHz, on the range below the split at 50.0).
        bool down = b == LOWBAND && tx;
        long long runlo = down ? hz - ref + 1 : hz;
        long long runhi = down ? hz : hz + (b == BAND800 ? 2 * ref : ref) - 1;
        long long splits[3];
        int nsplits = defaultsplits(b, tx, splits);
        for (int j = 0; j < nsplits; j++) {
            if (splits[j] <= runlo || splits[j] > runhi)
                continue;
            add(roundest(runlo, splits[j] - 1, splits[j] - 1));
            add(roundest(splits[j], runhi, splits[j]));
        }
    }
    // Outside the band: the counters wrapped, or the run reaches into the
    // band from below, where only its part in the band is encoded as the
    // band's (100.0 MHz at 4166 Hz).
    if (hz < bandlowest[b] || hz >= bandlowest[b + 1]) {
        long long start = 0;
        long long round = 0;
        if (wrapped(hz, b, tx, ref, &start, &round)) {
            add(start);
            add(round);
        }
    }
    return n;
}

// Picks the first candidate frequency that the encoder turns back into the
// record's counters and, under the splits of a file without split
// statements, its VCO range; else the first that gives the counters; else
// the first candidate.
void choosefrequency(const Record r, band b, Checkmode *m, bool tx, const Settings &any)
{
    long long cand[MAXCANDIDATES];
    // A mode without its own reference frequency has greffreq's.
    int n = candidates(r, b, tx, m->mode.refreq > 0 ? m->mode.refreq : any.reffreq, cand);
    int *set = tx ? &m->txfreqset : &m->rxfreqset;
    long long *hz = tx ? &m->txhz : &m->rxhz;
    *set = 0;
    if (n == 0)
        return;
    *set = 1;
    *hz = cand[0];
    // The frequency's bits and the reference code that the transmit
    // frequency chose. In the low band the receive prescaler bits hold the
    // extender setting, which is already the record's.
    const Recordfield &freq = recordfield(tx ? FTXFREQ : FRXFREQ);
    const Recordfield &ref = recordfield(FREFFREQ);
    const Recordfield &range = recordfield(tx ? FTXRANGE : FRXRANGE);
    int counters = -1;
    for (int i = 0; i < n; i++) {
        *hz = cand[i];
        Record out;
        encodecheck(*m, any, out);
        if (fielddiffers(freq, r, out) || fielddiffers(ref, r, out))
            continue;
        if (counters < 0)
            counters = i;
        Settings unset = defaultsettings;
        unset.reffreq = any.reffreq;
        encodecheck(*m, firstsplits(unset, hzarg(*m, true), hzarg(*m, false)), out);
        if (!fielddiffers(range, r, out))
            return;
    }
    if (counters >= 0) {
        *hz = cand[counters];
        return;
    }
    *hz = cand[0];
    // All counter bits 1 stand for no frequency, unless a frequency of the
    // band divides down to them (184.26 MHz at 20 kHz).
    if (recordcounters(r, tx).null)
        *set = 0;
}

// The 16-bit result of the encoder's tone look-up for a tone text, narrowed
// to single precision on its way as calcbits narrows it.
unsigned tonebits(bool tx, long long millionths)
{
    auto tone = static_cast<float>(exactvalue(millionths));
    return tx ? txplookup(tone, nullptr) : rxplookup(tone, nullptr);
}

// The shortest tone text, in millionths of a hertz, that the encoder turns
// into the record's tone bits: one decimal where one will do, which is the
// standard tone's own text when the count is a standard tone's, since no
// two texts of one decimal give one count. A transmit count may also be the
// low 13 bits of a larger one.
long long tonemillionths(bool tx, const Squelchfields &q)
{
    unsigned want = (q.first & 0xFFu) << 8 | (q.second & 0x3Fu);
    double factor = tx ? TXTONEFACTOR : RXTONEFACTOR;
    unsigned counts[2] = {q.count, q.count + 8192};
    int ncounts = tx && (q.second & TXCOUNTBIT13) ? 2 : 1;
    for (int i = 0; i < ncounts; i++) {
        for (long long step = 100000; step >= 1; step /= 10) {
            double mid = (counts[i] + 0.5) / factor * 1e6 / static_cast<double>(step);
            auto k0 = static_cast<long long>(mid + 0.5);
            for (long long k : {k0, k0 - 1, k0 + 1}) {
                if (k <= 0)
                    continue;
                unsigned answer = tonebits(tx, k * step);
                if (((answer >> 8 & 0xFFu) << 8 | (answer & 0x3Fu)) == want)
                    return k * step;
            }
        }
    }
    // Nothing reaches the count: the tenth of a hertz nearest it.
    return static_cast<long long>(q.count / factor * 10 + 0.5) * 100000;
}

void squelchfrom(bool tx, const Squelchfields &q, int *dplflag, int *dpl, int *dplinv, int *plflag,
                 long long *pl, int *mpl)
{
    *mpl = q.mpl ? 1 : 0;
    if (q.kind == SQUELCHNONE)
        return;
    if (q.kind == SQUELCHDPL) {
        *dplflag = 1;
        *dpl = static_cast<int>(q.dpl);
        *dplinv = q.inverted ? 1 : 0;
        // The encoder gives a code its table does not hold the extra bits
        // 7, and writes the low nine bits of a longer one: 1023 is 023 with
        // the extra bits 7, and 1000 the code 000, which 000 itself is not
        // (a code of 0 is none).
        if (q.dpl == 0 || ((q.second & 7u) == 7u && dplookup(*dpl) != 7u))
            *dpl |= 01000;
        return;
    }
    *plflag = 1;
    *pl = tonemillionths(tx, q);
}

} // namespace

void encodecheck(const Checkmode &c, const Settings &s, Record out)
{
    Modestruct m;
    tomode(c, &m);
    calcbits(&m, s, out, nullptr);
}

void encodeall(Exactimage *x, const Settings &s)
{
    for (int i = 0; i < x->n; i++)
        if (x->defined[i])
            encodecheck(x->modes[i], s, x->regenerated[i]);
}

unsigned hzarg(const Checkmode &m, bool tx)
{
    int set = tx ? m.txfreqset : m.rxfreqset;
    return set ? static_cast<unsigned>(tx ? m.txhz : m.rxhz) : 0;
}

namespace {

// How far the text's record is from r in the frequency fields (the
// counters, the prescalers and the reference code that the transmit
// frequency chose) and, apart, in the VCO ranges, which the splits settle.
struct Distance {
    int freq;
    int range;
    bool operator<(const Distance &o) const { return freq != o.freq ? freq < o.freq : range < o.range; }
};

int bitsapart(fieldid id, band b, const Record r, const Record out)
{
    int bits = 0;
    for (const Recordfield &f : recordfields) {
        if (f.id != id || (f.bands >> b & 1) == 0)
            continue;
        for (const Fieldpart &p : f.parts)
            if (p.mask != 0)
                bits += std::popcount(static_cast<unsigned>((r[p.byte] ^ out[p.byte]) & p.mask));
    }
    return bits;
}

Distance distance(const Record r, band b, const Checkmode &m, const Settings &any)
{
    Record out;
    encodecheck(m, any, out);
    return {bitsapart(FTXFREQ, b, r, out) + bitsapart(FRXFREQ, b, r, out) + bitsapart(FREFFREQ, b, r, out),
            bitsapart(FTXRANGE, b, r, out) + bitsapart(FRXRANGE, b, r, out)};
}

// A direction without its frequency statement is encoded at 0 Hz, as the
// low band encodes it whatever the radio's band: a receive-only or
// transmit-only mode, or an empty block. Where leaving a frequency out
// brings the record closer, the text leaves it out; the receive prescaler
// bits then hold the extender setting.
void leaveout(const Record r, band b, Checkmode *m, const Settings &any)
{
    Checkmode best = *m;
    Distance nearest = distance(r, b, *m, any);
    unsigned rxcode = r[11] & 3u;
    for (int drop = 1; drop <= 3; drop++) {
        Checkmode t = *m;
        if (drop & 1) {
            t.txfreqset = 0;
            // The reference code follows the transmit frequency.
            choosefrequency(r, b, &t, false, any);
        }
        if (drop & 2) {
            t.rxfreqset = 0;
            if (rxcode == 2 || rxcode == 3)
                t.mode.rxextender = rxcode == 2 ? 1 : 0;
        }
        Distance d = distance(r, b, t, any);
        // The shorter text where both bring the record back as near.
        if (!(nearest < d)) {
            nearest = d;
            best = t;
        }
    }
    *m = best;
}

} // namespace

void fromrecord(const Record r, band b, Checkmode *m, const Settings &any)
{
    checkinit(m);
    Recordfields f = readrecord(r, b);
    for (int mode = 1; mode <= 32; mode++)
        if (f.scanlist & (1u << (mode - 1)))
            m->mode.npscanlist[m->mode.scanlistsize++] = mode;
    squelchfrom(true, f.tx, &m->mode.txdplflag, &m->mode.txdpl, &m->mode.txdplinv, &m->mode.txplflag, &m->txplmillionths, &m->mode.txmpl);
    squelchfrom(false, f.rx, &m->mode.rxdplflag, &m->mode.rxdpl, &m->mode.rxdplinv, &m->mode.rxplflag, &m->rxplmillionths,
                &m->mode.rxmpl);
    m->mode.timeout = f.timeout;
    m->mode.txpower = f.txpower;
    m->mode.refreq = static_cast<int>(f.reffreq);
    m->mode.scantype = static_cast<int>(f.scantype);
    m->mode.tbscan = f.tbscan;
    m->mode.p2scanmode = static_cast<int>(f.p2scanmode);
    m->mode.npscansource = static_cast<int>(f.npscansource);
    // Code 2 has no statement; stdstd is the nearest text.
    m->mode.squelchtype = f.squelchtype == 2 ? 3 : static_cast<int>(f.squelchtype);
    m->mode.p1scanmode = static_cast<int>(f.p1scanmode);
    if (b == LOWBAND)
        m->mode.rxextender = (fieldvalue(recordfield(FRXEXTENDER), r) & 1) != 0 ? 0 : 1;
    // The code without a reference frequency of the language: the text
    // names the one that brings back most of the frequency fields.
    constexpr int refs[3] = {5000, 6250, 4166};
    int best = 64;
    Checkmode tried = *m;
    for (int ref : refs) {
        if (m->mode.refreq != 0 && ref != m->mode.refreq)
            continue;
        tried.mode.refreq = ref;
        choosefrequency(r, b, &tried, true, any);
        choosefrequency(r, b, &tried, false, any);
        leaveout(r, b, &tried, any);
        Record out;
        encodecheck(tried, any, out);
        int wrong = 0;
        for (int k = 11; k < RECORDSIZE; k++)
            wrong += std::popcount(static_cast<unsigned>((r[k] ^ out[k]) & 0xFFu));
        if (wrong < best) {
            best = wrong;
            *m = tried;
        }
    }
}

bool fromrecordunder(const Record r, band b, Checkmode *m, const Settings &s)
{
    Checkmode t = *m;
    t.mode.refreq = -1;
    choosefrequency(r, b, &t, true, s);
    choosefrequency(r, b, &t, false, s);
    leaveout(r, b, &t, s);
    if (distance(r, b, t, s).freq != 0)
        return false;
    *m = t;
    return true;
}
