// Exact decoding: every record comes back as the statements that the
// generator turns into the same 16 bytes. Nothing is taken on trust: the
// text chosen for each record is encoded by the generator's own encoder and
// compared with the image field by field, and every field that comes out
// otherwise is named on the standard error stream.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "../gen/encodecheck.h"
#include "vellorydecode.h"

namespace {

using Record = unsigned char[RECORDSIZE];

constexpr long long MAXHZ = 4294967295;     // the encoder's frequencies are 32-bit
constexpr unsigned TXCOUNTBIT13 = 0x20;     // byte 5 bit 5: the transmit marker, not a count bit

// The text of each record as far as the language can carry it, and what
// the generator makes of that text again.
Record image[EXACTRECORDS];
Record regenerated[EXACTRECORDS];
Checkmode modes[EXACTRECORDS];
int defined[EXACTRECORDS];

// The split statements printed: the value in hertz of their text.
Checksplits splits;
bool printsplit[NSPLITS];
long long splithz[NSPLITS];
constexpr const char *splitnames[NSPLITS] = {
    "txvcosplit",    "rxvcosplit",    "lbvco1splittx", "lbvco2splittx",
    "lbvco3splittx", "lbvco1splitrx", "lbvco2splitrx", "lbvco3splitrx",
};

// ---- Reading the fields of a record -----------------------------------------

struct Counters {
    unsigned a;
    unsigned b;
    unsigned c;
    bool null;      // all counter bits 1: no frequency in this direction
};

Counters counters(const Record r, bool tx)
{
    Counters k{};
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

// The reference frequency of the record's code; 0 for the code without a
// reference frequency of the language.
long long refof(const Record r)
{
    constexpr long long refs[4] = {6250, 0, 4166, 5000};
    return refs[r[8] & 3u];
}

// The frequency the counters stand for in the radio's band, in hertz; may
// come out negative or beyond 32 bits, unlike the default decoding's, which
// wraps.
long long counterhz(const Record r, bool tx, long long ref)
{
    Counters k = counters(r, tx);
    long long n = radio == RADIOLOW ? 64LL * k.a + 63LL * k.b : 192LL * k.a + 189LL * k.b + ctable[k.c];
    long long vco = ref * n;
    switch (radio) {
    case RADIOLOW:
        return tx ? LBTXBASE - vco : vco - LBRXIF;
    case RADIOUHF25:
        return tx ? vco : vco + RXIF;
    case RADIO800:
        return tx ? 2 * vco : 2 * vco + RXIF;
    default:
        return tx ? vco : vco - RXIF;
    }
}

// Candidate frequencies for one direction, best first. The counters give
// the lowest frequency of the run of frequencies that divide down to them;
// the multiple of the reference frequency within that run is the one a
// user writes (and the only one for which the generator keeps the
// reference on transmit), and just above 550 MHz the 800 band halves.
int candidates(const Record r, bool tx, long long ref, long long out[6])
{
    long long hz = counterhz(r, tx, ref);
    int n = 0;
    auto add = [&](long long v) {
        if (v < 0 || v > MAXHZ)
            return;
        for (int i = 0; i < n; i++)
            if (out[i] == v)
                return;
        out[n++] = v;
    };
    if (hz < 0)
        return 0;
    // Up to 550 MHz the divider does not halve, and exactly 550 MHz lies in
    // the 800 band: the VCO frequency read unhalved may hold it.
    constexpr long long EDGE800 = 550000000;
    long long unhalved = (hz - (tx ? 0 : RXIF)) / 2 + (tx ? 0 : RXIF);
    if (radio == RADIO800 && unhalved <= EDGE800 && EDGE800 < unhalved + ref)
        add(EDGE800);
    if (radio == RADIOLOW && tx)
        add(hz - hz % ref);     // the run reaches down from hz
    else
        add((hz + ref - 1) / ref * ref);
    add(hz);
    if (radio == RADIO800) {
        // The 800 band's run is two reference steps long.
        add((hz + ref - 1) / ref * ref + ref);
        add(hz + 1);
        if (unhalved <= EDGE800)
            add(unhalved);
    }
    return n;
}

// The bytes and bits that hold one direction's frequency: the reference
// code (chosen by the transmit frequency), the prescaler and the counters.
struct Part {
    int byte;
    unsigned mask;
};
constexpr Part txfreqparts[] = {{8, 0x03}, {11, 0x30}, {12, 0xF0}, {13, 0xF0}, {14, 0xF0}, {15, 0xF0}};
constexpr Part rxfreqparts[] = {{8, 0x03}, {11, 0x03}, {12, 0x0F}, {13, 0x0F}, {14, 0x0F}, {15, 0x0F}};

template <size_t N> bool sameparts(const Record a, const Record b, const Part (&parts)[N])
{
    for (const Part &p : parts)
        if ((a[p.byte] ^ b[p.byte]) & p.mask)
            return false;
    return true;
}

// Picks the first candidate frequency that the encoder turns back into the
// record's counters, or the first candidate when none does.
void choosefrequency(const Record r, Checkmode *m, bool tx, const Checksplits *any)
{
    long long cand[6];
    int n = candidates(r, tx, m->refreq, cand);
    int *set = tx ? &m->txfreqset : &m->rxfreqset;
    long long *hz = tx ? &m->txhz : &m->rxhz;
    *set = 0;
    if (n == 0 || counters(r, tx).null)
        return;
    *set = 1;
    *hz = cand[0];
    for (int i = 0; i < n; i++) {
        *hz = cand[i];
        Record out;
        int one = 1;
        checkencode(m, &one, 1, any, &out);
        // Low band receive: the prescaler bits hold the extender setting,
        // which is already the record's.
        if (tx ? sameparts(r, out, txfreqparts) : sameparts(r, out, rxfreqparts))
            return;
    }
    *hz = cand[0];
}

// The shortest tone text, in millionths of a hertz, that the encoder turns
// into the record's tone bits: one decimal where one will do, which is the
// standard tone's own text when the count is a standard tone's, since no
// two texts of one decimal give one count. A transmit count may also be the
// low 13 bits of a larger one.
long long tonetext(bool tx, unsigned first, unsigned second)
{
    unsigned want = (first & 0xFFu) << 8 | (second & 0x3Fu);
    unsigned count = tonecount(first, second);
    double factor = tx ? TXTONEDIV : RXTONEDIV;
    unsigned counts[2] = {count, count + 8192};
    int ncounts = tx && (second & TXCOUNTBIT13) ? 2 : 1;
    for (int i = 0; i < ncounts; i++) {
        for (long long step = 100000; step >= 1; step /= 10) {
            double mid = (counts[i] + 0.5) / factor * 1e6 / static_cast<double>(step);
            auto k0 = static_cast<long long>(mid + 0.5);
            for (long long k : {k0, k0 - 1, k0 + 1}) {
                if (k <= 0)
                    continue;
                unsigned answer = checktone(tx, k * step);
                if (((answer >> 8 & 0xFFu) << 8 | (answer & 0x3Fu)) == want)
                    return k * step;
            }
        }
    }
    // Nothing reaches the count: the tenth of a hertz nearest it.
    return static_cast<long long>(count / factor * 10 + 0.5) * 100000;
}

void squelchfrom(bool tx, unsigned first, unsigned second, int *dplflag, int *dpl, int *dplinv,
                 int *plflag, long long *pl, int *mpl)
{
    // MPL bit 7 of the second byte is active-low.
    *mpl = (second & 0x80) ? 0 : 1;
    unsigned kind = (second >> 5) & 3u;
    if (kind == 2)
        return;
    if (kind == 3) {
        *dplflag = 1;
        *dpl = static_cast<int>(dplcode(first, second));
        *dplinv = static_cast<int>((first >> 7) & 1u);
        return;
    }
    *plflag = 1;
    *pl = tonetext(tx, first, second);
}

void fromrecord(const Record r, Checkmode *m, const Checksplits *any)
{
    checkinit(m);
    // Bytes 0-3: the scan list, active-low, mode 1 in bit 7 of byte 0.
    for (int i = 0; i < 4; i++)
        for (int bit = 7; bit >= 0; bit--)
            if ((r[i] & (1u << bit)) == 0)
                m->scanlist[m->scanlistsize++] = 8 * i + 8 - bit;
    squelchfrom(true, r[4], r[5], &m->txdplflag, &m->txdpl, &m->txdplinv, &m->txplflag, &m->txplmillionths,
                &m->txmpl);
    squelchfrom(false, r[6], r[7], &m->rxdplflag, &m->rxdpl, &m->rxdplinv, &m->rxplflag, &m->rxplmillionths,
                &m->rxmpl);
    m->timeout = 465 - 15 * static_cast<int>((r[8] >> 3) & 0x1Fu);
    m->txpower = (r[8] >> 2) & 1;
    m->refreq = static_cast<int>(refof(r));
    m->scantype = (r[9] >> 6) & 3;
    m->tbscan = (r[9] & 0x20) ? 0 : 1;
    m->p2scanmode = (r[9] & 0x1F) + 1;
    m->npscansource = (r[10] >> 7) & 1;
    m->squelchtype = (r[10] >> 5) & 3;
    if (m->squelchtype == 2)
        m->squelchtype = 3;
    m->p1scanmode = (r[10] & 0x1F) + 1;
    if (radio == RADIOLOW)
        m->rxextender = (r[11] & 1) ? 0 : 1;
    // The code without a reference frequency of the language: the text
    // names the one that brings back most of the frequency fields.
    constexpr int refs[3] = {5000, 6250, 4166};
    int best = 64;
    Checkmode tried = *m;
    for (int ref : refs) {
        if (m->refreq != 0 && ref != m->refreq)
            continue;
        tried.refreq = ref;
        choosefrequency(r, &tried, true, any);
        choosefrequency(r, &tried, false, any);
        Record out;
        int one = 1;
        checkencode(&tried, &one, 1, any, &out);
        int wrong = 0;
        for (int k = 11; k < RECORDSIZE; k++)
            wrong += std::popcount(static_cast<unsigned>((r[k] ^ out[k]) & 0xFFu));
        if (wrong < best) {
            best = wrong;
            *m = tried;
        }
    }
}

// ---- The split settings ------------------------------------------------------

// Values that put a split above or below every frequency of the bands.
constexpr double splitabove[NSPLITS] = {4000.0, 4000.0, 1e10, 1e10, 1e10, 1e10, 1e10, 1e10};
constexpr int txgroup[4] = {TXVCOSPLITX, LBVCO1SPLITTXX, LBVCO2SPLITTXX, LBVCO3SPLITTXX};
constexpr int rxgroup[4] = {RXVCOSPLITX, LBVCO1SPLITRXX, LBVCO2SPLITRXX, LBVCO3SPLITRXX};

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
    int satisfied(long long split) const
    {
        int k = 0;
        for (int i = 0; i < n; i++)
            k += list[i].above ? split > list[i].hz : split <= list[i].hz;
        return k;
    }
};

unsigned hzarg(const Checkmode &m, bool tx)
{
    int set = tx ? m.txfreqset : m.rxfreqset;
    return set ? static_cast<unsigned>(tx ? m.txhz : m.rxhz) : 0;
}

// The encoder's range bits are asked under every placement of the four
// splits of one direction, each above or below the frequency: the
// placements that give the record's bits tell which way each split must
// lie.
void bound(const Checksplits *base, const Checkmode &m, const Record r, bool tx, Bounds *b)
{
    const int *group = tx ? txgroup : rxgroup;
    unsigned want = tx ? (r[11] >> 6) & 3u : (r[11] >> 2) & 3u;
    unsigned tx0 = hzarg(m, true);
    unsigned rx0 = hzarg(m, false);
    long long f = tx ? tx0 : rx0;
    unsigned allset = 0xF;
    unsigned allclear = 0xF;
    bool any = false;
    for (unsigned combo = 0; combo < 16; combo++) {
        Checksplits s = *base;
        for (int j = 0; j < 4; j++)
            s.value[group[j]] = (combo >> j & 1u) ? splitabove[group[j]] : 0.0;
        unsigned txv;
        unsigned rxv;
        checkvbits(&s, tx0, rx0, &txv, &rxv);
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

// The roundest whole number from lo to hi, nearest to near among equals.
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

// Records whose range bits of the split's direction come out otherwise
// with the split's text at hz.
int misfits(int k, long long hz, int n)
{
    Checksplits s = splits;
    s.value[k] = checkvalue(hz);
    unsigned mask = k == TXVCOSPLITX ? 0xC0 : 0x0C;
    int bad = 0;
    for (int i = 0; i < n; i++) {
        if (!defined[i])
            continue;
        unsigned txv;
        unsigned rxv;
        checkvbits(&s, hzarg(modes[i], true), hzarg(modes[i], false), &txv, &rxv);
        if (((txv << 6 | rxv << 2) ^ image[i][11]) & mask)
            bad++;
    }
    return bad;
}

// The encoder's conversion of a split text, which may lose a hertz, decides
// among the texts next to the value chosen.
long long nearestfit(int k, long long hz, long long lo, long long hi, int n)
{
    long long best = hz;
    int fewest = misfits(k, hz, n);
    for (long long d : {1, -1, 2, -2}) {
        long long v = hz + d;
        if (fewest == 0 || v < lo || v > hi + 1)
            continue;
        int bad = misfits(k, v, n);
        if (bad < fewest) {
            fewest = bad;
            best = v;
        }
    }
    return best;
}

void choosesplits(int n)
{
    int first = -1;
    for (int i = 0; i < n && first < 0; i++)
        if (defined[i])
            first = i;
    if (first < 0) {
        checkdefaults(0, 0, &splits);
        return;
    }
    checkdefaults(hzarg(modes[first], true), hzarg(modes[first], false), &splits);
    Checksplits defaults = splits;

    checkencode(modes, defined, n, &defaults, regenerated);
    static Bounds b[NSPLITS];
    for (Bounds &k : b)
        k.n = 0;
    bool groupwrong[2] = {false, false};
    for (int i = 0; i < n; i++) {
        if (!defined[i])
            continue;
        bound(&defaults, modes[i], image[i], true, b);
        bound(&defaults, modes[i], image[i], false, b);
        if ((image[i][11] ^ regenerated[i][11]) & 0xC0)
            groupwrong[0] = true;
        if ((image[i][11] ^ regenerated[i][11]) & 0x0C)
            groupwrong[1] = true;
    }
    for (int k = 0; k < NSPLITS; k++) {
        const Bounds &bk = b[k];
        if (bk.n == 0)
            continue;
        bool vco = k == TXVCOSPLITX || k == RXVCOSPLITX;
        double d = defaults.value[k];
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
        bool fits = vco ? !groupwrong[k == TXVCOSPLITX ? 0 : 1] : bk.satisfied(static_cast<long long>(d)) == bk.n;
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
            v = nearestfit(k, v, lo, hi, n);
        printsplit[k] = true;
        splithz[k] = v;
        splits.value[k] = vco ? checkvalue(v) : static_cast<double>(v);
    }
}

// ---- Printing ----------------------------------------------------------------

// Whole millionths as a decimal text with as many decimals as they need, at
// least one: megahertz of a frequency in hertz, hertz of a tone in
// millionths. The scanner keeps exactly these millionths.
void decimaltext(long long millionths, char *buf, size_t size)
{
    snprintf(buf, size, "%lld.%06lld", millionths / 1000000, millionths % 1000000);
    size_t len = strlen(buf);
    while (len > 2 && buf[len - 1] == '0' && buf[len - 2] != '.')
        buf[--len] = 0;
}

void printsquelch(FILE *out, const char *dir, int dplflag, int dpl, int dplinv, int plflag, long long pl,
                  int mpl)
{
    char text[32];
    if (dplflag) {
        fprintf(out, "\t%sdpl %03o;\n", dir, static_cast<unsigned>(dpl));
        if (dplinv)
            fprintf(out, "\t%sdplinv yes;\n", dir);
    } else if (plflag) {
        decimaltext(pl, text, sizeof text);
        fprintf(out, "\t%spl %s;\n", dir, text);
    } else {
        fprintf(out, "\t%sdpl no;\n\t%spl no;\n", dir, dir);
    }
    fprintf(out, "\t%smpl %s;\n", dir, mpl ? "yes" : "no");
}

void printmode(FILE *out, const Record r, const Checkmode &m)
{
    constexpr const char *scantypes[4] = {"dblpri", "sglpri", "none", "nonpri"};
    constexpr const char *squelchtypes[4] = {"andor", "andstd", "stdstd", "stdstd"};
    if (m.scanlistsize > 0) {
        fputs("\tnpscanlist", out);
        for (int i = 0; i < m.scanlistsize; i++)
            fprintf(out, " %d", m.scanlist[i]);
        fputs(";\n", out);
    }
    printsquelch(out, "tx", m.txdplflag, m.txdpl, m.txdplinv, m.txplflag, m.txplmillionths, m.txmpl);
    printsquelch(out, "rx", m.rxdplflag, m.rxdpl, m.rxdplinv, m.rxplflag, m.rxplmillionths, m.rxmpl);
    fprintf(out, "\ttimeout %d;\n", m.timeout);
    fputs(m.txpower ? "\ttxpower high;\n" : "\ttxpower low;\n", out);
    fprintf(out, "\treffreq %d;\n", m.refreq);
    fprintf(out, "\tscantype %s;\n", scantypes[m.scantype & 3]);
    fputs(m.tbscan ? "\ttbscan yes;\n" : "\ttbscan no;\n", out);
    // The scan modes whenever they are not the default, whatever the scan
    // type: the record keeps them all the same.
    if (m.scantype <= 1 || m.p1scanmode != 32)
        fprintf(out, "\tp1scanmode %d;\n", m.p1scanmode);
    if (m.scantype == 0 || m.p2scanmode != 32)
        fprintf(out, "\tp2scanmode %d;\n", m.p2scanmode);
    fputs(m.npscansource ? "\tnpscansource fixed;\n" : "\tnpscansource selectable;\n", out);
    fprintf(out, "\tsquelchtype %s;\n", squelchtypes[m.squelchtype & 3]);
    char text[32];
    if (m.txfreqset) {
        decimaltext(m.txhz, text, sizeof text);
        fprintf(out, "\ttxfreq %s;\n", text);
    }
    if (m.rxfreqset) {
        decimaltext(m.rxhz, text, sizeof text);
        fprintf(out, "\trxfreq %s;\n", text);
    }
    if (radio == RADIOLOW)
        fputs((r[11] & 1) ? "\trxextender no;\n" : "\trxextender yes;\n", out);
}

// ---- Naming what differs -----------------------------------------------------

using Describer = void (*)(const Record r, char *buf, size_t size);

void scanlistof(const Record r, char *buf, size_t size)
{
    size_t len = 0;
    buf[0] = 0;
    for (int i = 0; i < 4; i++)
        for (int bit = 7; bit >= 0; bit--)
            if ((r[i] & (1u << bit)) == 0 && len + 4 < size)
                len += static_cast<size_t>(snprintf(buf + len, size - len, "%s%d", len ? " " : "modes ",
                                                    8 * i + 8 - bit));
    if (len == 0)
        snprintf(buf, size, "no scan list");
}

void squelchof(bool tx, unsigned first, unsigned second, char *buf, size_t size)
{
    unsigned kind = (second >> 5) & 3u;
    if (kind == 2) {
        if (first == 0xFF && (second & 0x1F) == 0x1F)
            snprintf(buf, size, "no code");
        else
            snprintf(buf, size, "no code, with the bytes %02X %02X", first, second & 0x7F);
    } else if (kind == 3) {
        snprintf(buf, size, "DPL %03o%s, extra bits %u", dplcode(first, second), (first & 0x80) ? " inverted" : "",
                 second & 7u);
    } else if (tx) {
        unsigned count = tonecount(first, second) & 0x1FFF;
        snprintf(buf, size, "PL count %u%s", count, (second & TXCOUNTBIT13) ? "" : ", byte 5 bit 5 clear");
    } else {
        snprintf(buf, size, "PL count %u", tonecount(first, second));
    }
}

void txsquelchof(const Record r, char *buf, size_t size)
{
    squelchof(true, r[4], r[5], buf, size);
}

void rxsquelchof(const Record r, char *buf, size_t size)
{
    squelchof(false, r[6], r[7], buf, size);
}

void yesno(bool yes, char *buf, size_t size)
{
    snprintf(buf, size, "%s", yes ? "yes" : "no");
}

void txmplof(const Record r, char *buf, size_t size)
{
    yesno((r[5] & 0x80) == 0, buf, size);
}

void rxmplof(const Record r, char *buf, size_t size)
{
    yesno((r[7] & 0x80) == 0, buf, size);
}

void timeoutof(const Record r, char *buf, size_t size)
{
    snprintf(buf, size, "%d seconds", 465 - 15 * static_cast<int>((r[8] >> 3) & 0x1Fu));
}

void txpowerof(const Record r, char *buf, size_t size)
{
    snprintf(buf, size, "%s", (r[8] & 4) ? "high" : "low");
}

void reffreqof(const Record r, char *buf, size_t size)
{
    constexpr const char *names[4] = {"6250", "code 1, which no reffreq statement gives", "4166", "5000"};
    snprintf(buf, size, "%s", names[r[8] & 3u]);
}

void scantypeof(const Record r, char *buf, size_t size)
{
    constexpr const char *names[4] = {"dblpri", "sglpri", "none", "nonpri"};
    snprintf(buf, size, "%s", names[(r[9] >> 6) & 3u]);
}

void tbscanof(const Record r, char *buf, size_t size)
{
    yesno((r[9] & 0x20) == 0, buf, size);
}

void p2scanmodeof(const Record r, char *buf, size_t size)
{
    snprintf(buf, size, "%u", (r[9] & 0x1Fu) + 1);
}

void npscansourceof(const Record r, char *buf, size_t size)
{
    snprintf(buf, size, "%s", (r[10] & 0x80) ? "fixed" : "selectable");
}

void squelchtypeof(const Record r, char *buf, size_t size)
{
    constexpr const char *names[4] = {"andor", "andstd", "code 2, which no squelchtype statement gives", "stdstd"};
    snprintf(buf, size, "%s", names[(r[10] >> 5) & 3u]);
}

void p1scanmodeof(const Record r, char *buf, size_t size)
{
    snprintf(buf, size, "%u", (r[10] & 0x1Fu) + 1);
}

void txrangeof(const Record r, char *buf, size_t size)
{
    snprintf(buf, size, "VCO range %u", (r[11] >> 6) & 3u);
}

void rxrangeof(const Record r, char *buf, size_t size)
{
    snprintf(buf, size, "VCO range %u", (r[11] >> 2) & 3u);
}

void frequencyof(const Record r, bool tx, char *buf, size_t size)
{
    Counters k = counters(r, tx);
    if (k.null) {
        snprintf(buf, size, "no frequency");
        return;
    }
    int len = radio == RADIOLOW && !tx ? snprintf(buf, size, "a %u, b %u", k.a, k.b)
                                : snprintf(buf, size, "a %u, b %u, prescaler code %u", k.a, k.b, k.c);
    // Without a reference frequency the counters stand for no frequency.
    long long ref = refof(r);
    if (ref == 0 || len < 0 || static_cast<size_t>(len) >= size)
        return;
    char text[32];
    long long hz = counterhz(r, tx, ref);
    if (hz < 0)
        snprintf(text, sizeof text, "-%lld Hz", -hz);
    else
        decimaltext(hz, text, sizeof text);
    snprintf(buf + len, size - static_cast<size_t>(len), " (%s)", text);
}

void txfreqof(const Record r, char *buf, size_t size)
{
    frequencyof(r, true, buf, size);
}

void rxfreqof(const Record r, char *buf, size_t size)
{
    frequencyof(r, false, buf, size);
}

void rxextenderof(const Record r, char *buf, size_t size)
{
    unsigned code = r[11] & 3u;
    if (code == 2 || code == 3)
        yesno(code == 2, buf, size);
    else
        snprintf(buf, size, "code %u, which no rxextender statement gives", code);
}

struct Field {
    const char *name;
    Part parts[5];
    Describer describe;
    int radios;     // bit r: the field as named for radio type r
};

constexpr int ALLRADIOS = 0x3F;
constexpr int LOWBANDONLY = 1 << 1;
constexpr int NOTLOWBAND = ALLRADIOS & ~LOWBANDONLY;

// Every bit of the record belongs to one field.
constexpr Field fields[] = {
    {"npscanlist", {{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}}, scanlistof, ALLRADIOS},
    {"tx squelch code", {{4, 0xFF}, {5, 0x7F}}, txsquelchof, ALLRADIOS},
    {"txmpl", {{5, 0x80}}, txmplof, ALLRADIOS},
    {"rx squelch code", {{6, 0xFF}, {7, 0x7F}}, rxsquelchof, ALLRADIOS},
    {"rxmpl", {{7, 0x80}}, rxmplof, ALLRADIOS},
    {"timeout", {{8, 0xF8}}, timeoutof, ALLRADIOS},
    {"txpower", {{8, 0x04}}, txpowerof, ALLRADIOS},
    {"reffreq", {{8, 0x03}}, reffreqof, ALLRADIOS},
    {"scantype", {{9, 0xC0}}, scantypeof, ALLRADIOS},
    {"tbscan", {{9, 0x20}}, tbscanof, ALLRADIOS},
    {"p2scanmode", {{9, 0x1F}}, p2scanmodeof, ALLRADIOS},
    {"npscansource", {{10, 0x80}}, npscansourceof, ALLRADIOS},
    {"squelchtype", {{10, 0x60}}, squelchtypeof, ALLRADIOS},
    {"p1scanmode", {{10, 0x1F}}, p1scanmodeof, ALLRADIOS},
    {"tx VCO range", {{11, 0xC0}}, txrangeof, ALLRADIOS},
    {"rx VCO range", {{11, 0x0C}}, rxrangeof, ALLRADIOS},
    {"txfreq", {{11, 0x30}, {12, 0xF0}, {13, 0xF0}, {14, 0xF0}, {15, 0xF0}}, txfreqof, ALLRADIOS},
    {"rxfreq", {{11, 0x03}, {12, 0x0F}, {13, 0x0F}, {14, 0x0F}, {15, 0x0F}}, rxfreqof, NOTLOWBAND},
    {"rxfreq", {{12, 0x0F}, {13, 0x0F}, {14, 0x0F}, {15, 0x0F}}, rxfreqof, LOWBANDONLY},
    {"rxextender", {{11, 0x03}}, rxextenderof, LOWBANDONLY},
};

void warnfields(int mode, const Record r, const Record again)
{
    for (const Field &f : fields) {
        if ((f.radios >> radio & 1) == 0)
            continue;
        bool differs = false;
        for (const Part &p : f.parts)
            differs = differs || ((r[p.byte] ^ again[p.byte]) & p.mask) != 0;
        if (!differs)
            continue;
        char held[160];
        char given[160];
        f.describe(r, held, sizeof held);
        f.describe(again, given, sizeof given);
        fprintf(stderr, "mode %d: %s: the image holds %s, the text gives %s\n", mode, f.name, held, given);
    }
}

bool isblank(const Record r)
{
    for (int i = 0; i < RECORDSIZE; i++)
        if (r[i] != 0xFF)
            return false;
    return true;
}

} // namespace

void decodeexact(int nrecords, FILE *out)
{
    int n = nrecords < EXACTRECORDS ? nrecords : EXACTRECORDS;
    // The encoder warns about what it substitutes; what counts here is only
    // whether the bytes come back.
    checkquiet(true);
    Checksplits any;
    checkdefaults(0, 0, &any);
    for (int i = 0; i < n; i++) {
        for (int k = 0; k < RECORDSIZE; k++)
            image[i][k] = static_cast<unsigned char>(bigbuf[i][k] & 0xFF);
        defined[i] = !isblank(image[i]);
        if (defined[i])
            fromrecord(image[i], &modes[i], &any);
    }
    choosesplits(n);
    checkencode(modes, defined, n, &splits, regenerated);
    checkquiet(false);

    fprintf(out, "nmodes %d;\n", n);
    for (int k = 0; k < NSPLITS; k++) {
        if (!printsplit[k])
            continue;
        char text[32];
        if (k == TXVCOSPLITX || k == RXVCOSPLITX)
            decimaltext(splithz[k], text, sizeof text);
        else
            snprintf(text, sizeof text, "%lld.0", splithz[k]);
        fprintf(out, "%s %s;\n", splitnames[k], text);
    }
    for (int i = 0; i < n; i++) {
        if (!defined[i]) {
            fprintf(out, "# mode %d: a blank record, no mode\n", i + 1);
            continue;
        }
        fprintf(out, "mode %d\n{\n", i + 1);
        printmode(out, image[i], modes[i]);
        fprintf(out, "};\n");
        warnfields(i + 1, image[i], regenerated[i]);
    }
}
