// The lint's checks of one mode: its frequencies and bands, its splits, its
// tones and codes, its scans and the rest, each against what the core's
// encoder makes of it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lint.h"
#include "numbers.h"

namespace lintcheck {

namespace {

// A frequency the record can be made from: written, not 0 Hz, within 32 bits
// and within the bands. The findings of the others are their own.
struct Freq {
    // Checkfreq sets this last, so each of its early returns leaves it false; the later checks
    // test it before they read hz or b.
    bool usable;
    unsigned hz;
    band b;
};

// Whether the frequency is a whole number of reference steps, as the
// divider counts them: a VCO frequency above 550 MHz is halved first.
bool onstep(long long vco, bool halved, unsigned ref)
{
    // Both the division and the remainder are in whole hertz. With ref 5000 a VCO at 600005000 is
    // halved to 300002500, which leaves 2500 and is off the step, although the unhalved number is
    // a multiple of 5000.
    return (halved ? vco / 2 : vco) % ref == 0;
}

// What the mode is about: its block's line and the modes of the image, and
// the pass its findings go to.
struct Ctx {
    const Gen &g;
    Lintrun *run;
    int n;
    const Modestruct *m;
    const Modelines *l;
    // Both start out unusable and are filled in by checkfrequencies, so a check that runs before
    // it would take the mode for one without frequencies.
    Freq tx;
    Freq rx;
};

// A finding of the mode c is about, after "mode M: ": MODESAY where the image
// holds another value than the one written, said by default; MODEADD where
// the file is likely not what was meant, under -w.
// A finding that is not printed is not formatted either.
#define MODEFINDING(always, at, fmt, ...)                                                                       \
    do {                                                                                                        \
        if ((always) || c.g.glint)                                                                              \
            add(c.run->mode, &c.run->nmode, maxmodefindings, at, always, "mode %d: " fmt,                       \
                c.n __VA_OPT__(, ) __VA_ARGS__);                                                                \
    } while (0)
// Both macros need a Ctx named c in scope. Their value arguments are evaluated only when the
// finding is kept, so anything that must happen in every run, such as a count, has to stand
// outside them.
#define MODEADD(at, fmt, ...) MODEFINDING(false, at, fmt __VA_OPT__(, ) __VA_ARGS__)
#define MODESAY(at, fmt, ...) MODEFINDING(true, at, fmt __VA_OPT__(, ) __VA_ARGS__)

// Modes count from 1 and the table from 0. The range is tested before the table is read, so mode 0
// or a negative one never becomes an index.
bool inimage(const Gen &g, int mode)
{
    return mode >= 1 && mode <= g.gnmodes && g.gmodedef[mode - 1].defined;
}

// The place for a finding about something the block does not say: with no statement to point at,
// it goes to the line of the MODE word.
Stmt blockat(const Modelines &l)
{
    return Stmt{l.block, l.blockseq, 0};
}

// Tests one frequency in a fixed order: not written, too large for 32 bits, 0 Hz, above the bands.
// The first that applies gives the only finding, and the frequency stays out of the checks that
// need a usable one.
Freq checkfreq(const Ctx &c, int kw, double mhz, const char *what)
{
    const Stmt &s = c.l->stmt[kwslot(kw)];
    Freq f{false, 0, LOWBAND};
    if (s.line == 0) {
        MODEADD(blockat(*c.l), "no %s, the image holds a %s frequency of 0 Hz", kwname(kw).s, what);
        return f;
    }
    Text t = shown(mhz, s);
    // This comes before hz is stored: past 32 bits tohertz gives another frequency than the one
    // written, which the message names and no later check may take for the mode's own.
    if (!fitshertz(mhz)) {
        MODESAY(s, "%s %s, more hertz than the record's 32 bits hold: the image holds %s MHz", kwname(kw).s, t.s,
                megahertz(tohertz(mhz)).s);
        return f;
    }
    f.hz = tohertz(mhz);
    f.b = bandof(f.hz);
    if (f.hz == 0) {
        MODEADD(s, "%s %s, the image holds a %s frequency of 0 Hz", kwname(kw).s, t.s, what);
        return f;
    }
    if (f.b == ABOVEBANDS) {
        MODEADD(s, "%s %s, above every band of the radio (the 800 band ends below 950 MHz): it is programmed "
                   "with the 800 band's formulas",
                kwname(kw).s, t.s);
        return f;
    }
    f.usable = true;
    return f;
}

// The VCO range the encoder gives a frequency of a band other than the low
// band under a split: transmit, and receive with the transmit frequency in
// the same band.
unsigned vcorange(unsigned f, double split, bool tx)
{
    // Starting from the defaults with one split replaced means that two calls with the same
    // frequency can differ only through that split.
    Settings s = defaultsettings;
    (tx ? s.txvcosplit : s.rxvcosplit) = split;
    unsigned txv;
    unsigned rxv;
    // The same frequency goes in for both directions, so the result stands for a mode that
    // transmits and receives in one band; only the half that was asked for is returned.
    selvbits(s, f, f, &txv, &rxv);
    return tx ? txv : rxv;
}

// A split of 0 Hz counts as inside no band, whatever bandof makes of 0.
bool insideband(unsigned hz, band b)
{
    return hz != 0 && bandof(hz) == b;
}

} // namespace

// First by mode number, not by place in the file: with MODE 5 written above MODE 2, mode 2 is the
// first. Its frequencies are not tested for being usable, so its bands are whatever bandof gives.
Firstmode firstencoded(const Gen &g)
{
    for (int i = 0; i < g.gnmodes && i < MAXMODES; i++)
        if (g.gmodedef[i].defined)
            return {i + 1, bandof(tohertz(g.gmodedef[i].txfreq)), bandof(tohertz(g.gmodedef[i].rxfreq))};
    // No mode of the image is defined; n is 0, which is no mode's number.
    return {0, LOWBAND, LOWBAND};
}

namespace {

// Keeps the first mode that comes and counts the rest. As lint calls checkmode in the order of the
// blocks, that is the first one in the file. The second pass counts again, but checkglobals has
// written its findings by then, so the doubled counts are not printed.
void countuse(Splituse *u, const Ctx &c, long long line, band b)
{
    if (u->count++ == 0) {
        u->first = c.n;
        u->firstline = line;
        u->firstband = b;
    }
}

// Compares the VCO range under the split in force with the one under the default split of the
// mode's own band. Ranges are compared, not splits: an unusual split that puts this frequency in
// the same range gives no finding.
void checksplits(const Ctx &c, const Firstmode &first)
{
    const Modestruct &m = *c.m;
    const Modelines &l = *c.l;
    if (!c.tx.usable)
        return;
    band b = c.tx.b;
    if (b == HIGHBAND || b == UHF1 || b == UHF25) {
        const Stmt &txs = l.stmt[kwslot(TXFREQ)];
        const double gtxvcosplit = c.g.settings.txvcosplit;
        // -1.0 marks a split the file leaves unset; the default for the first encoded mode's band
        // then holds for every mode, also those of other bands.
        double split = gtxvcosplit != -1.0 ? gtxvcosplit : txsplitdefault(first.tx);
        if (vcorange(c.tx.hz, split, true) != vcorange(c.tx.hz, txsplitdefault(b), true)) {
            if (gtxvcosplit == -1.0) {
                // Counted outside the macro, so it does not depend on -w. Bandsfinding says
                // nothing while this count is 0. A split the file does set goes to countuse
                // instead and is reported once, at its own statement.
                c.run->otherband++;
                MODEADD(txs, "txfreq %s, compared with the transmit VCO split %s that mode %d of %s leaves in "
                             "force: the image holds the other VCO range than %s's split %s gives",
                        shown(m.txfreq, txs).s, real(split).s, first.n, bandname(first.tx), bandname(b),
                        real(txsplitdefault(b)).s);
            } else if (!insideband(splittohertz(split), b))
                countuse(&c.run->txsplituse, c, txs.line, b);
        }
        // Receive is judged only in the transmit band, because vcorange works out its range with
        // both frequencies in one band.
        if (c.rx.usable && c.rx.b == b) {
            const Stmt &rxs = l.stmt[kwslot(RXFREQ)];
            const double grxvcosplit = c.g.settings.rxvcosplit;
            double rsplit = grxvcosplit != -1.0 ? grxvcosplit : rxsplitdefault(first.rx);
            if (vcorange(c.rx.hz, rsplit, false) != vcorange(c.rx.hz, rxsplitdefault(b), false)) {
                if (grxvcosplit == -1.0) {
                    c.run->otherband++;
                    MODEADD(rxs, "rxfreq %s, compared with the receive VCO split %s that mode %d of %s leaves in "
                                 "force: the image holds the other VCO range than %s's split %s gives",
                            shown(m.rxfreq, rxs).s, real(rsplit).s, first.n, bandname(first.rx), bandname(b),
                            real(rxsplitdefault(b)).s);
                } else if (!insideband(splittohertz(rsplit), b))
                    countuse(&c.run->rxsplituse, c, rxs.line, b);
            }
        }
    }
    // The low band splits are in hertz; one that is not between 1 and 100
    // MHz was most likely written in megahertz.
    const Settings &now = c.g.settings;
    for (int dir = 0; dir < 2; dir++) {
        const Freq &f = dir == 0 ? c.tx : c.rx;
        if (!f.usable || f.b != LOWBAND)
            continue;
        // The low band range comes from all the settings at once, as three splits for each
        // direction decide it together.
        auto range = [&](const Settings &s) { return dir == 0 ? lbtxvbits(s, f.hz) : lbrxvbits(s, f.hz); };
        // A mode whose range is the default one is not affected, however odd the splits look.
        if (range(now) == range(defaultsettings))
            continue;
        // Transmit takes i from 0 to 2 and receive from 3 to 5, the order of both the setting
        // table and the keywords. Only splits written in the file count: one of 45.5 is below 1e6
        // and is counted, one of 45500000 is not.
        for (int i = 3 * dir; i < 3 * dir + 3; i++)
            if (const double lb = now.*splitsettings[LBVCO1TX + i].value;
                c.g.notes->global[kwslot(LBVCO1SPLITTX + i)].line != 0 && !(lb >= 1e6 && lb < 1e8))
                countuse(&c.run->lbsplituse[i], c, l.stmt[kwslot(dir == 0 ? TXFREQ : RXFREQ)].line, LOWBAND);
    }
}

// Takes c without const because it fills in tx and rx for the checks after it.
void checkfrequencies(Ctx &c)
{
    const Modestruct &m = *c.m;
    const Modelines &l = *c.l;
    c.tx = checkfreq(c, TXFREQ, m.txfreq, "transmit");
    c.rx = checkfreq(c, RXFREQ, m.rxfreq, "receive");
    const Stmt &txs = l.stmt[kwslot(TXFREQ)];
    const Stmt &rxs = l.stmt[kwslot(RXFREQ)];
    // The finding stands at whichever statement was written later and names the other with its
    // line, since the conflict only arises there.
    if (c.tx.usable && c.rx.usable && c.tx.b != c.rx.b) {
        if (txs.seq > rxs.seq)
            MODEADD(txs, "txfreq %s, in %s, and rxfreq %s (line %lld) in %s: one radio holds one band",
                    shown(m.txfreq, txs).s, bandname(c.tx.b), shown(m.rxfreq, rxs).s, rxs.line, bandname(c.rx.b));
        else
            MODEADD(rxs, "rxfreq %s, in %s, and txfreq %s (line %lld) in %s: one radio holds one band",
                    shown(m.rxfreq, rxs).s, bandname(c.rx.b), shown(m.txfreq, txs).s, txs.line, bandname(c.tx.b));
    }
    // The reference frequency is chosen by the transmit frequency, so without a usable one nothing
    // can be said of the steps, not even for receive.
    if (!c.tx.usable)
        return;
    // The value is cast to unsigned below, where a negative one would turn into a huge frequency.
    int wanted = wantedrefreq(c.g.settings, m, c.tx.b);
    if (wanted <= 0)
        return;
    refit fit;
    unsigned ref = pickrefreq(static_cast<unsigned>(wanted), c.tx.hz, &fit);
    const Stmt &refs = l.stmt[kwslot(REFFREQ)];
    // A refreq of -1 means the mode uses the global setting; checkglobals reports that case once,
    // at greffreq, rather than at each mode.
    if (m.refreq != -1 && fit == REFALTERNATIVE)
        MODESAY(refs, "reffreq %d, does not divide txfreq %s: the image uses %u", m.refreq, shown(m.txfreq, txs).s, ref);
    long long tx = heldtx(c.tx.hz, c.tx.b, ref);
    // In the low band the transmit VCO runs at LBTXBASE less the frequency, so the step is tested
    // on that difference. The cast keeps the subtraction signed and wide enough not to wrap.
    long long txvco = c.tx.b == LOWBAND ? static_cast<long long>(LBTXBASE) - c.tx.hz : c.tx.hz;
    // A held frequency that differs has one of two causes. If the VCO frequency is a whole number
    // of steps, the dividers' limits moved it; otherwise the rounding to a step did.
    if (tx != c.tx.hz)
        MODESAY(txs, "txfreq %s, %s the reference frequency %u Hz: the image transmits on %s MHz", shown(m.txfreq, txs).s,
                onstep(txvco, halved(c.tx.hz), ref) ? "too far for the dividers at" : "not on a step of", ref,
                megahertz(tx).s);
    if (!c.rx.usable)
        return;
    long long rx = heldrx(c.rx.hz, c.rx.b, ref);
    // The receive VCO runs at an offset from the channel that depends on the band. The step is
    // tested on the VCO frequency, while halved is asked about the channel frequency itself.
    unsigned rxvco = c.rx.hz + rxoffset(c.rx.b);
    if (rx != c.rx.hz)
        MODESAY(rxs, "rxfreq %s, %s the reference frequency %u Hz, which txfreq chose: the image receives on %s MHz",
                shown(m.rxfreq, rxs).s,
                onstep(rxvco, halved(c.rx.hz), ref) ? "too far for the dividers at" : "not on a step of", ref,
                megahertz(rx).s);
}

// Runs the same checks for transmit, then receive. The flags tell what the record ended up with
// and the statement slots what the file wrote; most findings need both.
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
        // The digits as written, and the number they were read as where
        // that is another.
        char dplshown[maxwritten + 80];
        // Null for a text under 11 characters, where the digits alone say enough.
        const char *w = dpls.written;
        if (w != nullptr && strcmp(w, digits) != 0)
            snprintf(dplshown, sizeof dplshown, "%s (read as %s)", w, digits);
        else
            snprintf(dplshown, sizeof dplshown, "%s", digits);
        Text tt = shown(tone, pls);
        // The statement with the higher sequence number is the one that counts, so the finding
        // stands there and names the replaced one.
        if (pls.line != 0 && dpls.line != 0) {
            if (pls.seq > dpls.seq)
                MODEADD(pls, "%s %s, replaces %s %s of line %lld: one direction holds a tone or a code", kwname(plkw).s,
                        tt.s, kwname(dplkw).s, dplshown, dpls.line);
            else
                MODEADD(dpls, "%s %s, replaces %s %s of line %lld: one direction holds a tone or a code",
                        kwname(dplkw).s, dplshown, kwname(plkw).s, tt.s, pls.line);
        }
        if (plflag && pls.line != 0) {
            // The class is taken from the single precision value, not from the double that was
            // read.
            float single = tosingle(tone);
            // Each direction has its own limits: 300 Hz lies within those of transmit but beyond
            // the 267.8 Hz of receive, where it is reported as out of range.
            switch (dir == 0 ? txplclass(single) : rxplclass(single)) {
            case PLNONE:
                MODEADD(pls, "%s %s, the image holds no tone", kwname(plkw).s, tt.s);
                break;
            case PLOUTOFRANGE:
                MODESAY(pls, "%s %s, out of range (%s): the image holds 254.1 Hz", kwname(plkw).s, tt.s,
                        dir == 0 ? "18.1 to 453.5 Hz on transmit" : "61.2 to 267.8 Hz on receive");
                break;
            case PLNONSTANDARD:
                MODEADD(pls, "%s %s, not a standard tone: it is programmed as written", kwname(plkw).s, tt.s);
                break;
            case PLSTANDARD:
                break;
            }
            const Stmt &no = l.no[kwslot(plkw)];
            // The flag is still set, so the tone is in the record in spite of the NO statement. A
            // tone of 0 leaves nothing to withdraw.
            if (no.line != 0 && tone != 0.0)
                MODESAY(no, "%s no, does not withdraw %s %s of line %lld: the image holds the tone", kwname(plkw).s,
                        kwname(plkw).s, tt.s, pls.line);
        }
        if (dplflag && dpls.line != 0) {
            char padded[16];
            // Brings the digits to the usual three: "23" and "0023" both become "023". The buffer
            // has room for the longest int with its sign.
            snprintf(padded, sizeof padded, "%03d", atoi(digits));
            std::size_t len = strlen(digits);
            // Finds the first 8 or 9, which no octal number has: for "189" the message names the
            // 8.
            const char *stop = strpbrk(padded, "89");
            // Nine bits are three octal digits, so a code of octal 1234 is held as 234.
            auto held = static_cast<unsigned>(code) & 0777u;
            // The tests run from the gravest cause down, and only the first that applies is
            // reported. A digit that is not octal comes before the length, since it already spoils
            // the value that was read.
            if (stop != nullptr && held == 0)
                MODESAY(dpls, "%s %s, %c is not an octal digit: the image holds no code", kwname(dplkw).s, dplshown,
                        *stop);
            else if (stop != nullptr)
                MODESAY(dpls, "%s %s, %c is not an octal digit: the image holds code %03o", kwname(dplkw).s, dplshown,
                        *stop, held);
            else if (len > 3 || strlen(padded) > 3)
                MODESAY(dpls, "%s %s, more than three digits: the image holds code %03o", kwname(dplkw).s, dplshown,
                        held);
            else if (code == 0)
                MODEADD(dpls, "%s %s, code 000: the image holds no code", kwname(dplkw).s, dplshown);
            else if (!standarddpl(code))
                MODEADD(dpls, "%s %s, not a standard code: it is programmed as written", kwname(dplkw).s, dplshown);
            const Stmt &no = l.no[kwslot(dplkw)];
            if (no.line != 0 && code != 0)
                MODESAY(no, "%s no, does not withdraw %s %s of line %lld: the image holds the code", kwname(dplkw).s,
                        kwname(dplkw).s, dplshown, dpls.line);
        }
    }
}

} // namespace

// Judges a frequency by the same limits as checkfreq but gives no finding, so it can be asked
// about any mode; the two must stay in step. The mode must be from 1 to the table's size, as it is
// not tested here. A band is returned even when usable is false.
band bandofmode(const Gen &g, int mode, bool *usable)
{
    const Modestruct &o = g.gmodedef[mode - 1];
    unsigned f = tohertz(o.txfreq);
    *usable = fitshertz(o.txfreq) && f != 0 && bandof(f) != ABOVEBANDS;
    return bandof(f);
}

namespace {

// A scan list entry or a priority mode: heldas names what the image does
// with the mode the record holds, blankas what the radio does with a mode
// the image leaves blank.
void checkscanned(const Ctx &c, const Stmt &at, const char *what, int v, const char *heldas, const char *blankas)
{
    // The mode the record will hold for v, which is another one when v is outside 1 to 32.
    int t = heldscanmode(v);
    // Ends here even if the held mode is missing or in another band: the number itself is what has
    // to be corrected.
    if (v < 1 || v > 32) {
        MODESAY(at, "%s %s, the record holds modes 1 to 32: the image %s %d", what, shownint(v, at).s, heldas, t);
        return;
    }
    if (!inimage(c.g, t)) {
        MODEADD(at, "%s %s, no mode %d in the image: the radio %s", what, shownint(v, at).s, t, blankas);
        return;
    }
    bool usable;
    // The test with inimage above has made sure that t is a defined mode, so it may index the
    // table.
    band b = bandofmode(c.g, t, &usable);
    if (usable && c.tx.usable && b != c.tx.b)
        MODEADD(at, "%s %s, mode %d is in %s and this mode in %s: one radio holds one band", what, shownint(v, at).s, t,
                bandname(b), bandname(c.tx.b));
}

void checkscan(const Ctx &c)
{
    const Modestruct &m = *c.m;
    const Modelines &l = *c.l;
    // The values and the lines they were written on are kept in two lists; the shorter length
    // keeps the loop within both.
    int size = std::min(m.scanlistsize, l.scancount);
    for (int i = 0; i < size; i++)
        checkscanned(c, Stmt{l.scanline[i], l.scanseq[i], 0}, "npscanlist entry", m.npscanlist[i], "scans mode",
                     "scans a blank mode");
    const Stmt &list = l.stmt[kwslot(NPSCANLIST)];
    const Stmt &type = l.stmt[kwslot(SCANTYPE)];
    if (m.scanlistsize > 0 && m.scantype == 2)
        MODEADD(list, "npscanlist with scantype %s: the radio does not scan the list",
                type.line != 0 ? "none" : "none, the default");
    // Scantype 0 has two priority channels, 1 has only the first, and the others have none.
    bool p1used = m.scantype == 0 || m.scantype == 1;
    bool p2used = m.scantype == 0;
    const Stmt &p1 = l.stmt[kwslot(P1SCANMODE)];
    const Stmt &p2 = l.stmt[kwslot(P2SCANMODE)];
    Text tt = value(SCANTYPE, m, l);
    // Three cases: written and used, the mode is checked; written but not used, it has no effect;
    // used but not written, the mode the record holds anyway must be in the image. The last is
    // reported at the scantype statement, which made the priority mode matter.
    if (p1.line != 0 && p1used)
        checkscanned(c, p1, "p1scanmode", m.p1scanmode, "holds the priority 1 mode",
                     "watches a blank mode as priority 1");
    else if (p1.line != 0)
        MODEADD(p1, "p1scanmode %s, scantype %s has no priority channel: it has no effect",
                shownint(m.p1scanmode, p1).s, tt.s);
    else if (p1used && !inimage(c.g, heldscanmode(m.p1scanmode)))
        MODEADD(type, "scantype %s, no p1scanmode: the priority 1 mode is %d, which is not in the image", tt.s,
                heldscanmode(m.p1scanmode));
    if (p2.line != 0 && p2used)
        checkscanned(c, p2, "p2scanmode", m.p2scanmode, "holds the priority 2 mode",
                     "watches a blank mode as priority 2");
    else if (p2.line != 0)
        MODEADD(p2, "p2scanmode %s, scantype %s has no second priority channel: it has no effect",
                shownint(m.p2scanmode, p2).s, tt.s);
    else if (p2used && !inimage(c.g, heldscanmode(m.p2scanmode)))
        MODEADD(type, "scantype %s, no p2scanmode: the priority 2 mode is %d, which is not in the image", tt.s,
                heldscanmode(m.p2scanmode));
}

void checkrest(const Ctx &c)
{
    const Modestruct &m = *c.m;
    const Modelines &l = *c.l;
    const Stmt &label = l.stmt[kwslot(LABEL)];
    // Equal counts mean one byte for each character, so "80" is true of both. Fifty characters of
    // two bytes each are 100 bytes and take the other branch, which counts the characters left in
    // the cut label, at most 40 of them.
    if (l.labellen > 80 && l.labelchars == l.labellen)
        // Windows' C library knows no %zu.
        MODEADD(label, "label of %llu characters, the card holds its first 80",
                static_cast<unsigned long long>(l.labellen));
    else if (l.labellen > 80)
        // 80 bytes hold fewer characters of more than one byte each.
        MODEADD(label, "label of %llu characters (%llu bytes), the card holds its first %llu (80 bytes at most)",
                static_cast<unsigned long long>(l.labelchars), static_cast<unsigned long long>(l.labellen),
                static_cast<unsigned long long>(textchars(m.label, strlen(m.label))));
    if (l.labelnl)
        MODEADD(label, "label with a line end in it (a quotation mark missing?), the card holds it as written");
    const Stmt &ext = l.stmt[kwslot(RXEXTENDER)];
    if (ext.line != 0 && c.rx.usable && c.rx.b != LOWBAND)
        MODEADD(ext, "rxextender %s, the receive frequency is in %s: only the low band uses it",
                value(RXEXTENDER, m, l).s, bandname(c.rx.b));
    // A later statement of the same kind wins; the scan list grows instead.
    for (int kw = firstkw; kw <= ERROR; kw++) {
        // The loop runs up to ERROR because the slots do: nkw counts it, so its slot is the last
        // one.
        const Stmt &s = l.stmt[kwslot(kw)];
        if (s.line != 0 && s.sign) {
            char text[3 * sizeof(Text)];
            signfinding(kw, value(kw, m, l), text, sizeof text);
            // The text quotes values from the file, so it is passed as an argument and not as the
            // format.
            MODESAY(s, "%s", text);
        }
        if (s.prev == 0 || kw == NPSCANLIST)
            continue;
        // A label is left out of the message, unlike the values of other statements.
        if (kw == LABEL)
            MODEADD(s, "label, the block's second: it replaces that of line %lld", s.prev);
        else
            MODEADD(s, "%s %s, the block's second %s: it replaces that of line %lld", kwname(kw).s,
                    value(kw, m, l).s, kwname(kw).s, s.prev);
    }
}

} // namespace

// Lint calls this twice for each defined mode and sets run->nmode to 0 before each call. Findings
// may be added in any order, as lint sorts them by line and sequence number.
void checkmode(const Gen &g, Lintrun *run, int n, const Firstmode &first)
{
    Ctx c{g, run, n, &g.gmodedef[n - 1], &g.notes->lines[n - 1], {}, {}};
    const Modelines &l = *c.l;
    Stmt block = blockat(l);
    if (l.replaced != 0)
        MODEADD(block, "a second block for mode %d, it replaces the block of line %lld whole", n, l.replaced);
    // Such a block has no counterpart in the image to be compared with, so this replaces all
    // further checks. A negative nmodes is shown as 0.
    if (n > g.gnmodes) {
        MODESAY(block, "a block for mode %d, the image holds modes 1 to %d: it is not in the image", n,
                std::max(g.gnmodes, 0));
        return;
    }
    // Must come first: the splits, scans and the rest read the tx and rx it fills in.
    checkfrequencies(c);
    checksplits(c, first);
    checktones(c);
    checkscan(c);
    checkrest(c);
}

#undef MODESAY
#undef MODEADD
#undef MODEFINDING

} // namespace lintcheck
