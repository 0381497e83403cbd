// The lint of option -w: the side table that records where each value of the
// description file was written, and the check pass that reads it with the
// mode table once the file is read. It prints the values that the image will
// hold otherwise than written, or that are likely wrong, and changes nothing:
// the image, the other messages and the status are those of a run without it.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "keywords.h"
#include "numbers.h"
#include "vellorygen.h"
#include "grammar.hpp"

int glint;
long long gmodeline;

// The flex scanner's text of the token just read.
extern char *yytext;

namespace {

// Keywords index the statement slots by their token codes.
constexpr int firstkw = GREFFREQ;
constexpr int nkw = ERROR - GREFFREQ + 1;

constexpr int kwslot(int kw)
{
    return kw - firstkw;
}

// Where one statement was written: its line and its place among all
// statements, which orders statements that share a line. Line 0: none.
struct Stmt {
    long long line;
    long long seq;
    long long prev;     // line of an earlier statement of the kind in the block
};

struct Modelines {
    long long block;        // line of the MODE word
    long long blockseq;
    long long replaced;     // line of an earlier block for the same mode
    std::uint64_t stmtmask; // the slots of stmt and no in use
    std::uint64_t nomask;
    Stmt stmt[nkw];
    Stmt no[nkw];           // TXPL NO and its like
    char txdpl[12];         // the digits as written
    char rxdpl[12];
    std::size_t labellen;   // the label as written, before it was cut
    int labelnl;            // it holds a line end
    int scancount;
    long long scanline[MAXMODES];
    long long scanseq[MAXMODES];
};
static_assert(nkw <= 64);

// The side table: entry n - 1 for mode n, as the mode table, and the block
// being read.
Modelines glines[MAXMODES];
Modelines gscratchlines;
int gscratchopen;           // the block being read has its sequence number
Stmt gglobal[nkw];
double ggreffreq;           // as written, before it was cut to whole hertz
long long gseq;

void openblock()
{
    if (!gscratchopen)
        gscratchlines.blockseq = ++gseq;
    gscratchopen = 1;
}

bool isglobal(int kw)
{
    return kw == GREFFREQ || kw == NMODES || (kw >= TXVCOSPLIT && kw <= LBVCO3SPLITRX);
}

void note(Stmt *s)
{
    s->prev = s->line;
    s->line = glineno;
    s->seq = ++gseq;
}

// The DPL digits as the token held them, if the token just read is the
// number the grammar got; otherwise the number itself.
void dpltext(int value, char *text, std::size_t size)
{
    std::size_t n = 0;
    long long v = 0;
    if (yytext != nullptr)
        for (; yytext[n] >= '0' && yytext[n] <= '9' && n + 1 < size; n++)
            v = std::min(v * 10 + (yytext[n] - '0'), 2147483647LL);
    if (n > 0 && v == value && (yytext[n] < '0' || yytext[n] > '9')) {
        memcpy(text, yytext, n);
        text[n] = 0;
    } else
        snprintf(text, size, "%d", value);
}

} // namespace

// Without -w nothing is noted: the side table costs a run nothing then.
void notestmt(int kw)
{
    if (!glint)
        return;
    if (isglobal(kw)) {
        note(&gglobal[kwslot(kw)]);
        return;
    }
    openblock();
    note(&gscratchlines.stmt[kwslot(kw)]);
    gscratchlines.stmtmask |= std::uint64_t{1} << kwslot(kw);
    // A later tone or code replaces the NO before it.
    gscratchlines.no[kwslot(kw)].line = 0;
}

void notereal(int kw, double written)
{
    if (kw == GREFFREQ)
        ggreffreq = written;
    notestmt(kw);
}

void noteword(int kw, int value)
{
    if (value >= 0)
        notestmt(kw);
}

void noteno(int kw)
{
    if (!glint)
        return;
    openblock();
    note(&gscratchlines.no[kwslot(kw)]);
    gscratchlines.nomask |= std::uint64_t{1} << kwslot(kw);
}

void notedpl(int kw, int value)
{
    if (!glint)
        return;
    dpltext(value, kw == TXDPL ? gscratchlines.txdpl : gscratchlines.rxdpl, sizeof gscratchlines.txdpl);
    notestmt(kw);
}

void notelabel(const char *written)
{
    if (!glint)
        return;
    gscratchlines.labellen = strlen(written);
    gscratchlines.labelnl = strchr(written, '\n') != nullptr;
    notestmt(LABEL);
}

void notescan()
{
    if (!glint)
        return;
    openblock();
    // An entry beyond the list's room was dropped, with a message.
    if (gscratchlines.scancount >= gscratchlistsize)
        return;
    int i = gscratchlines.scancount++;
    gscratchlines.scanline[i] = glineno;
    gscratchlines.scanseq[i] = ++gseq;
}

namespace {

// Block by block the table entries and the scratch are cleared and copied
// only as far as they are in use, so that a file of many small blocks costs
// what its statements cost.
void clearslots(Stmt *slots, std::uint64_t mask)
{
    for (int i = 0; mask != 0; i++, mask >>= 1)
        if (mask & 1)
            slots[i] = Stmt{};
}

void copyslots(Stmt *to, const Stmt *from, std::uint64_t mask)
{
    for (int i = 0; mask != 0; i++, mask >>= 1)
        if (mask & 1)
            to[i] = from[i];
}

void moveblock(Modelines *to, Modelines *from)
{
    clearslots(to->stmt, to->stmtmask);
    clearslots(to->no, to->nomask);
    copyslots(to->stmt, from->stmt, from->stmtmask);
    copyslots(to->no, from->no, from->nomask);
    clearslots(from->stmt, from->stmtmask);
    clearslots(from->no, from->nomask);
    to->stmtmask = from->stmtmask;
    to->nomask = from->nomask;
    to->blockseq = from->blockseq;
    memcpy(to->txdpl, from->txdpl, sizeof to->txdpl);
    memcpy(to->rxdpl, from->rxdpl, sizeof to->rxdpl);
    to->labellen = from->labellen;
    to->labelnl = from->labelnl;
    to->scancount = from->scancount;
    for (int i = 0; i < from->scancount; i++) {
        to->scanline[i] = from->scanline[i];
        to->scanseq[i] = from->scanseq[i];
    }
    from->stmtmask = from->nomask = 0;
    from->blockseq = 0;
    from->txdpl[0] = from->rxdpl[0] = 0;
    from->labellen = 0;
    from->labelnl = 0;
    from->scancount = 0;
}

} // namespace

void notemode(int n)
{
    if (!glint)
        return;
    openblock();
    Modelines &e = glines[n - 1];
    long long earlier = e.block;
    moveblock(&e, &gscratchlines);
    e.block = gmodeline;
    e.replaced = earlier;
    gscratchopen = 0;
}

namespace {

// ---- Findings ---------------------------------------------------------------

struct Finding {
    long long line;
    long long seq;
    char text[320];
};

// A mode has at most a few findings per statement kind and one per scan list
// entry; the global settings a few each.
constexpr int maxmodefindings = 4 * nkw + MAXMODES + 16;
Finding gmodefindings[maxmodefindings];
int gnmodefindings;
constexpr int maxglobalfindings = 4 * nkw;
Finding gglobalfindings[maxglobalfindings];
int gnglobalfindings;

[[gnu::format(printf, 5, 6)]] void add(Finding *list, int *count, int cap, const Stmt &at, const char *fmt, ...)
{
    if (*count >= cap)
        return;
    Finding &f = list[(*count)++];
    f.line = at.line;
    f.seq = at.seq;
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(f.text, sizeof f.text, fmt, ap);
    va_end(ap);
}

bool before(const Finding &a, const Finding &b)
{
    return a.line != b.line ? a.line < b.line : a.seq < b.seq;
}

void print(const Finding &f)
{
    fprintf(stderr, "warning: line %lld: %s\n", f.line, f.text);
}

// ---- Texts of values --------------------------------------------------------

struct Text {
    char s[48];
};

// A statement's keyword as description files are written: the scanner's
// spelling, in lower case. Made once, at the first finding that names one.
const char *kwname(int kw)
{
    static char names[nkw][16];
    char *name = names[kwslot(kw)];
    if (name[0] == 0)
        for (const Keyword &k : keywords())
            if (k.cval == kw)
                for (std::size_t i = 0; k.cmd[i] != 0 && i + 1 < sizeof names[0]; i++)
                    name[i] = static_cast<char>(tolower(static_cast<unsigned char>(k.cmd[i])));
    return name;
}

// A number as the description file writes it: no trailing zeros beyond the
// first decimal.
Text real(double v)
{
    Text t;
    snprintf(t.s, sizeof t.s, "%.6f", v);
    char *end = t.s + strlen(t.s);
    char *dot = strchr(t.s, '.');
    if (dot != nullptr)
        while (end > dot + 2 && end[-1] == '0')
            *--end = 0;
    return t;
}

Text megahertz(long long hz)
{
    return real(static_cast<double>(hz) / 1e6);
}

const char *bandname(band b)
{
    constexpr const char *names[] = {"the low band", "the high band", "UHF range 1", "UHF ranges 2-5",
                                     "the 800 band", "above the bands"};
    return names[b];
}

Text value(int kw, const Modestruct &m, const Modelines &l)
{
    Text t;
    auto word = [&](const char *w) { snprintf(t.s, sizeof t.s, "%s", w); };
    auto yesno = [&](int v) { word(v ? "yes" : "no"); };
    switch (kw) {
    case TXFREQ:
        return real(m.txfreq);
    case RXFREQ:
        return real(m.rxfreq);
    case TXPL:
        return real(m.txpl);
    case RXPL:
        return real(m.rxpl);
    case TXDPL:
        word(l.txdpl);
        break;
    case RXDPL:
        word(l.rxdpl);
        break;
    case TXDPLINV:
        yesno(m.txdplinv);
        break;
    case RXDPLINV:
        yesno(m.rxdplinv);
        break;
    case TXMPL:
        yesno(m.txmpl);
        break;
    case RXMPL:
        yesno(m.rxmpl);
        break;
    case TBSCAN:
        yesno(m.tbscan);
        break;
    case RXEXTENDER:
        yesno(m.rxextender);
        break;
    case TXPOWER:
        word(m.txpower ? "high" : "low");
        break;
    case SCANTYPE: {
        constexpr const char *names[] = {"dblpri", "sglpri", "none", "nonpri"};
        word(names[m.scantype & 3]);
        break;
    }
    case NPSCANSOURCE:
        word(m.npscansource ? "fixed" : "selectable");
        break;
    case SQUELCHTYPE:
        word(m.squelchtype == 0 ? "andor" : m.squelchtype == 1 ? "andstd" : "stdstd");
        break;
    case TIMEOUT:
        snprintf(t.s, sizeof t.s, "%d", m.timeout);
        break;
    case REFFREQ:
        snprintf(t.s, sizeof t.s, "%d", m.refreq);
        break;
    case P1SCANMODE:
        snprintf(t.s, sizeof t.s, "%d", m.p1scanmode);
        break;
    case P2SCANMODE:
        snprintf(t.s, sizeof t.s, "%d", m.p2scanmode);
        break;
    default:
        t.s[0] = 0;
        break;
    }
    return t;
}

// ---- The encoder's view of a mode -------------------------------------------

constexpr double two32 = 4294967296.0;

// A frequency the record can be made from: written, not 0 Hz, within 32 bits
// and within the bands. The findings of the others are their own.
struct Freq {
    bool usable;
    unsigned hz;
    band b;
};

constexpr double txsplitdefault[] = {47.1, 161.8, 459.5, 459.5, 825.0, 825.0};
constexpr double rxsplitdefault[] = {47.1, 150.0, 459.5, 459.5, 825.0, 825.0};

unsigned rxoffset(band b)
{
    switch (b) {
    case LOWBAND:
        return 75700000u;
    case HIGHBAND:
    case UHF1:
        return 53900000u;
    default:
        return 0xfcc98d20u;     // -53900000, as the encoder adds it
    }
}

// The VCO frequency the counters hold: the divide ratio that the record's
// fields make again, times the reference frequency. Counter bits beyond the
// fields' widths are lost, as in the record.
long long heldvco(unsigned vco, unsigned ref, bool low)
{
    Counters k = dividers(vco, ref, low);
    long long n1 = 63LL * (k.b & 0x3FFu) + 64LL * (k.a & 0x3Fu);
    long long n = low ? n1 : 3 * n1 + (k.cix == 0 ? 3 : k.cix == 1 ? 1 : 2);
    return n * ref;
}

// Whether the frequency is a whole number of reference steps, as the
// divider counts them: a VCO frequency above 550 MHz is halved first.
bool onstep(long long vco, bool halved, unsigned ref)
{
    return (halved ? vco / 2 : vco) % ref == 0;
}

long long heldtx(unsigned tx, band b, unsigned ref)
{
    if (b == LOWBAND)
        return 172800000LL - heldvco(172800000u - tx, ref, true);
    if (tx <= 550000000u)
        return heldvco(tx, ref, false);
    return 2 * heldvco(tx / 2, ref, false);
}

long long heldrx(unsigned rx, band b, unsigned ref)
{
    unsigned off = rxoffset(b);
    unsigned s = rx + off;
    long long vco = rx <= 550000000u ? heldvco(s, ref, b == LOWBAND) : 2 * heldvco(s / 2, ref, false);
    return vco - static_cast<int>(off);
}

// What the mode is about: its block's line and the modes of the image.
struct Ctx {
    int n;
    const Modestruct *m;
    const Modelines *l;
    Freq tx;
    Freq rx;
};

// A finding of the mode c is about, after "mode M: ".
#define MODEADD(at, fmt, ...) \
    add(gmodefindings, &gnmodefindings, maxmodefindings, at, "mode %d: " fmt, c.n __VA_OPT__(, ) __VA_ARGS__)

bool inimage(int mode)
{
    return mode >= 1 && mode <= gnmodes && gmodedef[mode - 1].defined;
}

Stmt blockat(const Modelines &l)
{
    return Stmt{l.block, l.blockseq, 0};
}

Freq checkfreq(const Ctx &c, int kw, double mhz, const char *what)
{
    const Stmt &s = c.l->stmt[kwslot(kw)];
    Freq f{false, 0, LOWBAND};
    double hz = std::floor(mhz * 1000000.0);
    if (s.line == 0) {
        MODEADD(blockat(*c.l), "no %s, the image holds a %s frequency of 0 Hz", kwname(kw), what);
        return f;
    }
    Text t = real(mhz);
    if (!std::isfinite(hz) || hz >= two32) {
        MODEADD(s, "%s %s, more hertz than the record's 32 bits hold: the image holds %s MHz", kwname(kw), t.s,
                megahertz(tohertz(mhz)).s);
        return f;
    }
    f.hz = tohertz(mhz);
    f.b = bandof(f.hz);
    if (f.hz == 0) {
        MODEADD(s, "%s %s, the image holds a %s frequency of 0 Hz", kwname(kw), t.s, what);
        return f;
    }
    if (f.b == ABOVEBANDS) {
        MODEADD(s, "%s %s, above every band of the radio (the 800 band ends below 950 MHz): it is programmed "
                   "with the 800 band's formulas",
                kwname(kw), t.s);
        return f;
    }
    f.usable = true;
    return f;
}

// The side a split puts a frequency on, by the rules of the transmit band.
bool below(unsigned f, double split)
{
    return f < splittohertz(split);
}

bool insideband(unsigned hz, band b)
{
    return hz != 0 && bandof(hz) == b;
}

// The first mode the encoder meets fixes the splits the file leaves unset.
struct Firstmode {
    int n;
    band tx;
    band rx;
};

Firstmode firstencoded()
{
    for (int i = 0; i < gnmodes && i < MAXMODES; i++)
        if (gmodedef[i].defined)
            return {i + 1, bandof(tohertz(gmodedef[i].txfreq)), bandof(tohertz(gmodedef[i].rxfreq))};
    return {0, LOWBAND, LOWBAND};
}

// The modes whose VCO range an explicit split outside their band changes:
// counted per split, named at the split's statement.
struct Splituse {
    int count;
    int first;
    long long firstline;
    band firstband;
};
Splituse gtxsplituse;
Splituse grxsplituse;
Splituse glbsplituse[6];

void countuse(Splituse *u, const Ctx &c, long long line, band b)
{
    if (u->count++ == 0) {
        u->first = c.n;
        u->firstline = line;
        u->firstband = b;
    }
}

void checksplits(const Ctx &c, const Firstmode &first)
{
    const Modestruct &m = *c.m;
    const Modelines &l = *c.l;
    if (!c.tx.usable)
        return;
    band b = c.tx.b;
    if (b == HIGHBAND || b == UHF1 || b == UHF25) {
        const Stmt &txs = l.stmt[kwslot(TXFREQ)];
        double split = gtxvcosplit != -1.0 ? gtxvcosplit : txsplitdefault[first.tx];
        if (below(c.tx.hz, split) != below(c.tx.hz, txsplitdefault[b])) {
            if (gtxvcosplit == -1.0)
                MODEADD(txs, "txfreq %s, compared with the transmit VCO split %s that mode %d of %s leaves in "
                             "force: the image holds the other VCO range than %s's split %s gives",
                        real(m.txfreq).s, real(split).s, first.n, bandname(first.tx), bandname(b),
                        real(txsplitdefault[b]).s);
            else if (!insideband(splittohertz(split), b))
                countuse(&gtxsplituse, c, txs.line, b);
        }
        if (c.rx.usable && c.rx.b == b) {
            const Stmt &rxs = l.stmt[kwslot(RXFREQ)];
            double rsplit = grxvcosplit != -1.0 ? grxvcosplit : rxsplitdefault[first.rx];
            if (below(c.rx.hz, rsplit) != below(c.rx.hz, rxsplitdefault[b])) {
                if (grxvcosplit == -1.0)
                    MODEADD(rxs, "rxfreq %s, compared with the receive VCO split %s that mode %d of %s leaves in "
                                 "force: the image holds the other VCO range than %s's split %s gives",
                            real(m.rxfreq).s, real(rsplit).s, first.n, bandname(first.rx), bandname(b),
                            real(rxsplitdefault[b]).s);
                else if (!insideband(splittohertz(rsplit), b))
                    countuse(&grxsplituse, c, rxs.line, b);
            }
        }
    }
    // The low band splits are in hertz; one that is not between 1 and 100
    // MHz was most likely written in megahertz.
    const double *lb[6] = {&glbvco1splittx, &glbvco2splittx, &glbvco3splittx,
                           &glbvco1splitrx, &glbvco2splitrx, &glbvco3splitrx};
    constexpr double lbdefault[6] = {40200000.0, 50000000.0, 59000000.0, 38100000.0, 47100000.0, 56900000.0};
    for (int dir = 0; dir < 2; dir++) {
        const Freq &f = dir == 0 ? c.tx : c.rx;
        if (!f.usable || f.b != LOWBAND)
            continue;
        auto range = [&](const double *s) {
            auto v = static_cast<double>(f.hz);
            return v < s[0] ? 0 : v < s[1] ? 1 : v < s[2] ? 2 : 3;
        };
        double now[3] = {*lb[3 * dir], *lb[3 * dir + 1], *lb[3 * dir + 2]};
        if (range(now) == range(&lbdefault[3 * dir]))
            continue;
        for (int i = 3 * dir; i < 3 * dir + 3; i++)
            if (gglobal[kwslot(LBVCO1SPLITTX + i)].line != 0 && !(*lb[i] >= 1e6 && *lb[i] < 1e8))
                countuse(&glbsplituse[i], c, l.stmt[kwslot(dir == 0 ? TXFREQ : RXFREQ)].line, LOWBAND);
    }
}

void checkfrequencies(Ctx &c)
{
    const Modestruct &m = *c.m;
    const Modelines &l = *c.l;
    c.tx = checkfreq(c, TXFREQ, m.txfreq, "transmit");
    c.rx = checkfreq(c, RXFREQ, m.rxfreq, "receive");
    const Stmt &txs = l.stmt[kwslot(TXFREQ)];
    const Stmt &rxs = l.stmt[kwslot(RXFREQ)];
    if (c.tx.usable && c.rx.usable && c.tx.b != c.rx.b) {
        if (txs.seq > rxs.seq)
            MODEADD(txs, "txfreq %s, in %s, and rxfreq %s (line %lld) in %s: one radio holds one band",
                    real(m.txfreq).s, bandname(c.tx.b), real(m.rxfreq).s, rxs.line, bandname(c.rx.b));
        else
            MODEADD(rxs, "rxfreq %s, in %s, and txfreq %s (line %lld) in %s: one radio holds one band",
                    real(m.rxfreq).s, bandname(c.rx.b), real(m.txfreq).s, txs.line, bandname(c.tx.b));
    }
    if (!c.tx.usable)
        return;
    int wanted = c.tx.b == HIGHBAND ? 5000 : 6250;
    if (greffreq != -1)
        wanted = greffreq;
    if (m.refreq != -1)
        wanted = m.refreq;
    if (wanted <= 0)
        return;
    refit fit;
    unsigned ref = pickrefreq(static_cast<unsigned>(wanted), c.tx.hz, &fit);
    const Stmt &refs = l.stmt[kwslot(REFFREQ)];
    if (m.refreq != -1 && fit == REFALTERNATIVE)
        MODEADD(refs, "reffreq %d, does not divide txfreq %s: the image uses %u", m.refreq, real(m.txfreq).s, ref);
    long long tx = heldtx(c.tx.hz, c.tx.b, ref);
    long long txvco = c.tx.b == LOWBAND ? 172800000LL - c.tx.hz : c.tx.hz;
    if (tx != c.tx.hz)
        MODEADD(txs, "txfreq %s, %s the reference frequency %u Hz: the image transmits on %s MHz", real(m.txfreq).s,
                onstep(txvco, c.tx.hz > 550000000u, ref) ? "too far for the dividers at" : "not on a step of", ref,
                megahertz(tx).s);
    if (!c.rx.usable)
        return;
    long long rx = heldrx(c.rx.hz, c.rx.b, ref);
    unsigned rxvco = c.rx.hz + rxoffset(c.rx.b);
    if (rx != c.rx.hz)
        MODEADD(rxs, "rxfreq %s, %s the reference frequency %u Hz, which txfreq chose: the image receives on %s MHz",
                real(m.rxfreq).s,
                onstep(rxvco, c.rx.hz > 550000000u, ref) ? "too far for the dividers at" : "not on a step of", ref,
                megahertz(rx).s);
}

void checktones(const Ctx &c)
{
    const Modestruct &m = *c.m;
    const Modelines &l = *c.l;
    for (int dir = 0; dir < 2; dir++) {
        int plkw = dir == 0 ? TXPL : RXPL;
        int dplkw = dir == 0 ? TXDPL : RXDPL;
        const Stmt &pls = l.stmt[kwslot(plkw)];
        const Stmt &dpls = l.stmt[kwslot(dplkw)];
        double tone = dir == 0 ? m.txpl : m.rxpl;
        int plflag = dir == 0 ? m.txplflag : m.rxplflag;
        int dplflag = dir == 0 ? m.txdplflag : m.rxdplflag;
        int code = dir == 0 ? m.txdpl : m.rxdpl;
        const char *digits = dir == 0 ? l.txdpl : l.rxdpl;
        Text tt = real(tone);
        if (pls.line != 0 && dpls.line != 0) {
            if (pls.seq > dpls.seq)
                MODEADD(pls, "%s %s, replaces %s %s of line %lld: one direction holds a tone or a code", kwname(plkw),
                        tt.s, kwname(dplkw), digits, dpls.line);
            else
                MODEADD(dpls, "%s %s, replaces %s %s of line %lld: one direction holds a tone or a code",
                        kwname(dplkw), digits, kwname(plkw), tt.s, pls.line);
        }
        if (plflag && pls.line != 0) {
            float single = tosingle(tone);
            switch (dir == 0 ? txplclass(single) : rxplclass(single)) {
            case PLNONE:
                MODEADD(pls, "%s %s, the image holds no tone", kwname(plkw), tt.s);
                break;
            case PLOUTOFRANGE:
                MODEADD(pls, "%s %s, out of range (%s): the image holds 254.1 Hz", kwname(plkw), tt.s,
                        dir == 0 ? "18.1 to 453.5 Hz on transmit" : "61.2 to 267.8 Hz on receive");
                break;
            case PLNONSTANDARD:
                MODEADD(pls, "%s %s, not a standard tone: it is programmed as written", kwname(plkw), tt.s);
                break;
            case PLSTANDARD:
                break;
            }
            const Stmt &no = l.no[kwslot(plkw)];
            if (no.line != 0 && tone != 0.0)
                MODEADD(no, "%s no, does not withdraw %s %s of line %lld: the image holds the tone", kwname(plkw),
                        kwname(plkw), tt.s, pls.line);
        }
        if (dplflag && dpls.line != 0) {
            char padded[16];
            snprintf(padded, sizeof padded, "%03d", atoi(digits));
            std::size_t len = strlen(digits);
            const char *stop = strpbrk(padded, "89");
            auto held = static_cast<unsigned>(code) & 0777u;
            if (stop != nullptr && held == 0)
                MODEADD(dpls, "%s %s, %c is not an octal digit: the image holds no code", kwname(dplkw), digits,
                        *stop);
            else if (stop != nullptr)
                MODEADD(dpls, "%s %s, %c is not an octal digit: the image holds code %03o", kwname(dplkw), digits,
                        *stop, held);
            else if (len > 3 || strlen(padded) > 3)
                MODEADD(dpls, "%s %s, more than three digits: the image holds code %03o", kwname(dplkw), digits,
                        held);
            else if (code == 0)
                MODEADD(dpls, "%s %s, code 000: the image holds no code", kwname(dplkw), digits);
            else if (!standarddpl(code))
                MODEADD(dpls, "%s %s, not a standard code: it is programmed as written", kwname(dplkw), digits);
            const Stmt &no = l.no[kwslot(dplkw)];
            if (no.line != 0 && code != 0)
                MODEADD(no, "%s no, does not withdraw %s %s of line %lld: the image holds the code", kwname(dplkw),
                        kwname(dplkw), digits, dpls.line);
        }
    }
}

band bandofmode(int mode, bool *usable)
{
    const Modestruct &o = gmodedef[mode - 1];
    double hz = std::floor(o.txfreq * 1000000.0);
    unsigned f = tohertz(o.txfreq);
    *usable = std::isfinite(hz) && hz < two32 && f != 0 && bandof(f) != ABOVEBANDS;
    return bandof(f);
}

// The mode the record's 5-bit field or scan word bit makes of a mode number.
int heldmode(int v)
{
    return static_cast<int>(((static_cast<unsigned>(v) - 1u) & 0x1Fu) + 1u);
}

// A scan list entry or a priority mode: heldas names what the image does
// with the mode the record holds, blankas what the radio does with a mode
// the image leaves blank.
void checkscanned(const Ctx &c, const Stmt &at, const char *what, int v, const char *heldas, const char *blankas)
{
    int t = heldmode(v);
    if (v < 1 || v > 32) {
        MODEADD(at, "%s %d, the record holds modes 1 to 32: the image %s %d", what, v, heldas, t);
        return;
    }
    if (!inimage(t)) {
        MODEADD(at, "%s %d, no mode %d in the image: the radio %s", what, v, t, blankas);
        return;
    }
    bool usable;
    band b = bandofmode(t, &usable);
    if (usable && c.tx.usable && b != c.tx.b)
        MODEADD(at, "%s %d, mode %d is in %s and this mode in %s: one radio holds one band", what, v, t,
                bandname(b), bandname(c.tx.b));
}

void checkscan(const Ctx &c)
{
    const Modestruct &m = *c.m;
    const Modelines &l = *c.l;
    int size = std::min(m.scanlistsize, l.scancount);
    for (int i = 0; i < size; i++)
        checkscanned(c, Stmt{l.scanline[i], l.scanseq[i], 0}, "npscanlist entry", m.npscanlist[i], "scans mode",
                     "scans a blank mode");
    const Stmt &list = l.stmt[kwslot(NPSCANLIST)];
    const Stmt &type = l.stmt[kwslot(SCANTYPE)];
    if (m.scanlistsize > 0 && m.scantype == 2)
        MODEADD(list, "npscanlist with scantype %s: the radio does not scan the list",
                type.line != 0 ? "none" : "none, the default");
    bool p1used = m.scantype == 0 || m.scantype == 1;
    bool p2used = m.scantype == 0;
    const Stmt &p1 = l.stmt[kwslot(P1SCANMODE)];
    const Stmt &p2 = l.stmt[kwslot(P2SCANMODE)];
    Text tt = value(SCANTYPE, m, l);
    if (p1.line != 0 && p1used)
        checkscanned(c, p1, "p1scanmode", m.p1scanmode, "holds the priority 1 mode",
                     "watches a blank mode as priority 1");
    else if (p1.line != 0)
        MODEADD(p1, "p1scanmode %d, scantype %s has no priority channel: it has no effect", m.p1scanmode, tt.s);
    else if (p1used && !inimage(heldmode(m.p1scanmode)))
        MODEADD(type, "scantype %s, no p1scanmode: the priority 1 mode is %d, which is not in the image", tt.s,
                heldmode(m.p1scanmode));
    if (p2.line != 0 && p2used)
        checkscanned(c, p2, "p2scanmode", m.p2scanmode, "holds the priority 2 mode",
                     "watches a blank mode as priority 2");
    else if (p2.line != 0)
        MODEADD(p2, "p2scanmode %d, scantype %s has no second priority channel: it has no effect", m.p2scanmode,
                tt.s);
    else if (p2used && !inimage(heldmode(m.p2scanmode)))
        MODEADD(type, "scantype %s, no p2scanmode: the priority 2 mode is %d, which is not in the image", tt.s,
                heldmode(m.p2scanmode));
}

void checkrest(const Ctx &c)
{
    const Modestruct &m = *c.m;
    const Modelines &l = *c.l;
    const Stmt &label = l.stmt[kwslot(LABEL)];
    if (l.labellen > 80)
        // Windows' C library knows no %zu.
        MODEADD(label, "label of %llu characters, the card holds its first 80",
                static_cast<unsigned long long>(l.labellen));
    if (l.labelnl)
        MODEADD(label, "label with a line end in it (a quotation mark missing?), the card holds it as written");
    const Stmt &ext = l.stmt[kwslot(RXEXTENDER)];
    if (ext.line != 0 && c.rx.usable && c.rx.b != LOWBAND)
        MODEADD(ext, "rxextender %s, the receive frequency is in %s: only the low band uses it",
                value(RXEXTENDER, m, l).s, bandname(c.rx.b));
    // A later statement of the same kind wins; the scan list grows instead.
    for (int kw = firstkw; kw <= ERROR; kw++) {
        const Stmt &s = l.stmt[kwslot(kw)];
        if (s.prev == 0 || kw == NPSCANLIST)
            continue;
        if (kw == LABEL)
            MODEADD(s, "label, the block's second: it replaces that of line %lld", s.prev);
        else
            MODEADD(s, "%s %s, the block's second %s: it replaces that of line %lld", kwname(kw),
                    value(kw, m, l).s, kwname(kw), s.prev);
    }
}

void checkmode(int n, const Firstmode &first)
{
    Ctx c{n, &gmodedef[n - 1], &glines[n - 1], {}, {}};
    const Modelines &l = *c.l;
    Stmt block = blockat(l);
    if (l.replaced != 0)
        MODEADD(block, "a second block for mode %d, it replaces the block of line %lld whole", n, l.replaced);
    if (n > gnmodes) {
        MODEADD(block, "a block for mode %d, the image holds modes 1 to %d: it is not in the image", n,
                std::max(gnmodes, 0));
        return;
    }
    checkfrequencies(c);
    checksplits(c, first);
    checktones(c);
    checkscan(c);
    checkrest(c);
}

#undef MODEADD

// ---- Global settings --------------------------------------------------------

Text globalvalue(int kw)
{
    switch (kw) {
    case GREFFREQ:
        return real(ggreffreq);
    case NMODES: {
        Text t;
        snprintf(t.s, sizeof t.s, "%d", gnmodes);
        return t;
    }
    case TXVCOSPLIT:
        return real(gtxvcosplit);
    case RXVCOSPLIT:
        return real(grxvcosplit);
    default: {
        const double *lb[6] = {&glbvco1splittx, &glbvco2splittx, &glbvco3splittx,
                               &glbvco1splitrx, &glbvco2splitrx, &glbvco3splitrx};
        return real(*lb[kw - LBVCO1SPLITTX]);
    }
    }
}

void splitfinding(int kw, const Splituse &u, const char *range)
{
    const Stmt &s = gglobal[kwslot(kw)];
    if (u.count == 0 || s.line == 0)
        return;
    char more[48] = "";
    if (u.count > 1)
        snprintf(more, sizeof more, " and %d more", u.count - 1);
    add(gglobalfindings, &gnglobalfindings, maxglobalfindings, s,
        "%s %s, outside %s of mode %d (line %lld)%s: the image holds %s VCO range than the band's own split gives",
        kwname(kw), globalvalue(kw).s, u.firstband == LOWBAND ? "the low band (in hertz, 1 to 100 MHz)" :
        bandname(u.firstband), u.first, u.firstline, more, range);
}

void checkglobals()
{
    for (int kw = firstkw; kw <= LBVCO3SPLITRX; kw++) {
        const Stmt &s = gglobal[kwslot(kw)];
        if (isglobal(kw) && s.prev != 0) {
            add(gglobalfindings, &gnglobalfindings, maxglobalfindings, s,
                "%s %s, the second %s: it replaces that of line %lld", kwname(kw), globalvalue(kw).s, kwname(kw),
                s.prev);
        }
    }
    const Stmt &nm = gglobal[kwslot(NMODES)];
    if (nm.line != 0 && gnmodes < 1)
        add(gglobalfindings, &gnglobalfindings, maxglobalfindings, nm, "nmodes %d, the image holds no mode", gnmodes);
    const Stmt &gr = gglobal[kwslot(GREFFREQ)];
    if (gr.line != 0) {
        int users = 0;
        int fits = 0;
        for (int i = 0; i < gnmodes && i < MAXMODES; i++) {
            const Modestruct &m = gmodedef[i];
            bool usable;
            if (!m.defined || m.refreq != -1)
                continue;
            bandofmode(i + 1, &usable);
            if (!usable)
                continue;
            users++;
            refit fit;
            pickrefreq(static_cast<unsigned>(greffreq), tohertz(m.txfreq), &fit);
            fits += fit == REFWANTED;
        }
        if (users > 0 && fits == 0)
            add(gglobalfindings, &gnglobalfindings, maxglobalfindings, gr,
                "greffreq %s, divides the transmit frequency of no mode that uses it: each of them gets another "
                "reference frequency",
                real(ggreffreq).s);
    }
    splitfinding(TXVCOSPLIT, gtxsplituse, "another transmit");
    splitfinding(RXVCOSPLIT, grxsplituse, "another receive");
    for (int i = 0; i < 6; i++)
        splitfinding(LBVCO1SPLITTX + i, glbsplituse[i], i < 3 ? "another transmit" : "another receive");
}

} // namespace

void lint()
{
    Firstmode first = firstencoded();
    int order[MAXMODES];
    int n = 0;
    for (int i = 0; i < MAXMODES; i++)
        if (gmodedef[i].defined)
            order[n++] = i;
    std::sort(order, order + n, [](int a, int b) {
        return glines[a].block != glines[b].block ? glines[a].block < glines[b].block
                                                  : glines[a].blockseq < glines[b].blockseq;
    });
    gnglobalfindings = 0;
    gtxsplituse = grxsplituse = Splituse{};
    for (Splituse &u : glbsplituse)
        u = Splituse{};

    // Two passes over the modes: the first counts the modes a split changes,
    // which the globals' findings name; the second prints each mode's own
    // findings, the global ones between them in line order.
    for (int i = 0; i < n; i++) {
        gnmodefindings = 0;
        checkmode(order[i] + 1, first);
    }
    checkglobals();
    std::stable_sort(gglobalfindings, gglobalfindings + gnglobalfindings, before);
    int g = 0;
    for (int i = 0; i < n; i++) {
        const Modelines &l = glines[order[i]];
        Finding at{l.block, l.blockseq, {}};
        while (g < gnglobalfindings && before(gglobalfindings[g], at))
            print(gglobalfindings[g++]);
        gnmodefindings = 0;
        checkmode(order[i] + 1, first);
        std::stable_sort(gmodefindings, gmodefindings + gnmodefindings, before);
        for (int k = 0; k < gnmodefindings; k++)
            print(gmodefindings[k]);
    }
    while (g < gnglobalfindings)
        print(gglobalfindings[g++]);
}
