// The lint of option -w: once the file is read, the checks of every mode and
// of the global settings, printed in line order. It prints the values that
// the image will hold otherwise than written, or that are likely wrong, and
// changes nothing: the image, the other messages and the status are those of
// a run without it.

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include "lint.h"
#include "numbers.h"

namespace lintcheck {

void add(Finding *list, int *count, int cap, const Stmt &at, bool always, const char *fmt, ...)
{
    if (*count >= cap)
        return;
    Finding &f = list[(*count)++];
    f.line = at.line;
    f.seq = at.seq;
    f.always = always;
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(f.text, sizeof f.text, fmt, ap);
    va_end(ap);
}

} // namespace lintcheck

using namespace lintcheck;

namespace {

bool before(const Finding &a, const Finding &b)
{
    return a.line != b.line ? a.line < b.line : a.seq < b.seq;
}

// mode: the mode a finding is about; 0 for one of the global settings.
void print(const Gen &g, std::vector<Diagnostic> *said, const Finding &f, int mode = 0)
{
    if (!f.always && !g.glint)
        return;
    char line[sizeof f.text + 48];
    snprintf(line, sizeof line, "warning: line %lld: %s", f.line, f.text);
    said->push_back(Diagnostic{Severity::warning, f.line, mode, 0, line});
}

void splitfinding(const Gen &g, Lintrun *run, int kw, const Splituse &u, const char *range)
{
    const Stmt &s = g.notes->global[kwslot(kw)];
    if (u.count == 0 || s.line == 0)
        return;
    char more[48] = "";
    if (u.count > 1)
        snprintf(more, sizeof more, " and %d more", u.count - 1);
    add(run->global, &run->nglobal, maxglobalfindings, s, false,
        "%s %s, outside %s of mode %d (line %lld)%s: the image holds %s VCO range than the band's own split gives",
        kwname(kw).s, globalvalue(g, kw).s, u.firstband == LOWBAND ? "the low band (in hertz, 1 to 100 MHz)" :
        bandname(u.firstband), u.first, u.firstline, more, range);
}

void checkglobals(const Gen &g, Lintrun *run)
{
    const Lintnotes &notes = *g.notes;
    for (int kw = firstkw; kw <= LBVCO3SPLITRX; kw++) {
        const Stmt &s = notes.global[kwslot(kw)];
        if (isglobal(kw) && s.line != 0 && s.sign) {
            char text[3 * sizeof(Text)];
            signfinding(kw, globalvalue(g, kw), text, sizeof text);
            add(run->global, &run->nglobal, maxglobalfindings, s, true, "%s", text);
        }
        if (isglobal(kw) && s.prev != 0) {
            add(run->global, &run->nglobal, maxglobalfindings, s, false,
                "%s %s, the second %s: it replaces that of line %lld", kwname(kw).s, globalvalue(g, kw).s, kwname(kw).s,
                s.prev);
        }
    }
    const Stmt &nm = notes.global[kwslot(NMODES)];
    if (nm.line != 0 && g.gnmodes < 1)
        add(run->global, &run->nglobal, maxglobalfindings, nm, false, "nmodes %d, the image holds no mode", g.gnmodes);
    const Stmt &gr = notes.global[kwslot(GREFFREQ)];
    if (gr.line != 0) {
        int users = 0;
        int fits = 0;
        for (int i = 0; i < g.gnmodes && i < MAXMODES; i++) {
            const Modestruct &m = g.gmodedef[i];
            bool usable;
            if (!m.defined || m.refreq != -1)
                continue;
            bandofmode(g, i + 1, &usable);
            if (!usable)
                continue;
            users++;
            refit fit;
            pickrefreq(static_cast<unsigned>(g.settings.reffreq), tohertz(m.txfreq), &fit);
            fits += fit == REFWANTED;
        }
        if (users > 0 && fits == 0)
            add(run->global, &run->nglobal, maxglobalfindings, gr, true,
                "greffreq %s, divides the transmit frequency of no mode that uses it: each of them gets another "
                "reference frequency",
                real(notes.greffreq).s);
    }
    splitfinding(g, run, TXVCOSPLIT, run->txsplituse, "another transmit");
    splitfinding(g, run, RXVCOSPLIT, run->rxsplituse, "another receive");
    for (int i = 0; i < 6; i++)
        splitfinding(g, run, LBVCO1SPLITTX + i, run->lbsplituse[i], i < 3 ? "another transmit" : "another receive");
}

// The modes of a list in words: "mode 4", "modes 2 and 3", "modes 1, 3 and
// 5 to 7". The list is in ascending order.
void modesaid(const int *modes, int count, char *out, std::size_t size)
{
    // The last mode of each item: a run of three or more is one.
    auto itemend = [&](int i) {
        int j = i;
        while (j + 1 < count && modes[j + 1] == modes[j] + 1)
            j++;
        return j - i >= 2 ? j : i;
    };
    int items = 0;
    for (int i = 0; i < count; i = itemend(i) + 1)
        items++;
    std::size_t len = static_cast<std::size_t>(snprintf(out, size, "%s", count == 1 ? "mode" : "modes"));
    int item = 0;
    for (int i = 0; i < count && len < size; item++) {
        int j = itemend(i);
        const char *sep = item == 0 ? " " : item == items - 1 ? " and " : ", ";
        int w = j > i ? snprintf(out + len, size - len, "%s%d to %d", sep, modes[i], modes[j])
                      : snprintf(out + len, size - len, "%s%d", sep, modes[i]);
        len += static_cast<std::size_t>(std::max(w, 0));
        i = j + 1;
    }
}

// Modes of more than one band, in plain words, where the first mode's split
// leaves others another VCO range: each band with its modes, the first
// mode's band first, at the block of the first mode of another band, before
// the findings of those VCO ranges.
void bandsfinding(const Gen &g, Lintrun *run, const Firstmode &first)
{
    const Lintnotes &notes = *g.notes;
    int modes[6][MAXMODES];
    int count[6] = {};
    const Modelines *other = nullptr;
    for (int i = 0; i < g.gnmodes && i < MAXMODES; i++) {
        bool usable;
        if (!g.gmodedef[i].defined)
            continue;
        band b = bandofmode(g, i + 1, &usable);
        if (!usable)
            continue;
        modes[b][count[b]++] = i + 1;
        const Modelines &l = notes.lines[i];
        if (b != first.tx && (other == nullptr || l.block < other->block ||
                              (l.block == other->block && l.blockseq < other->blockseq)))
            other = &l;
    }
    if (other == nullptr || count[first.tx] == 0 || run->otherband == 0)
        return;
    char text[sizeof(Finding::text)];
    char list[400];
    modesaid(modes[first.tx], count[first.tx], list, sizeof list);
    std::size_t len = static_cast<std::size_t>(snprintf(text, sizeof text, "%s %s in %s", list,
                                                        count[first.tx] == 1 ? "is" : "are", bandname(first.tx)));
    // The other bands in the order of their first modes.
    int order[6] = {0, 1, 2, 3, 4, 5};
    std::sort(order, order + 6, [&](int a, int b) {
        return (count[a] != 0 ? modes[a][0] : MAXMODES + 1) < (count[b] != 0 ? modes[b][0] : MAXMODES + 1);
    });
    for (int b : order) {
        if (b == first.tx || count[b] == 0 || len >= sizeof text)
            continue;
        modesaid(modes[b], count[b], list, sizeof list);
        len += static_cast<std::size_t>(
            std::max(snprintf(text + len, sizeof text - len, ", %s in %s", list, bandname(static_cast<band>(b))), 0));
    }
    // Before the block's own findings.
    Stmt at{other->block, other->blockseq - 1, 0};
    add(run->global, &run->nglobal, maxglobalfindings, at, false, "%s: one radio holds one band", text);
}

} // namespace

std::vector<Diagnostic> lint(const Gen &g)
{
    std::vector<Diagnostic> said;
    // A pass's findings are far too many for the stack of every system.
    auto pass = zeroed<Lintrun>();
    Lintrun *run = pass.get();
    const Lintnotes &notes = *g.notes;
    Firstmode first = firstencoded(g);
    int order[MAXMODES];
    int n = 0;
    for (int i = 0; i < MAXMODES; i++)
        if (g.gmodedef[i].defined)
            order[n++] = i;
    std::sort(order, order + n, [&notes](int a, int b) {
        return notes.lines[a].block != notes.lines[b].block ? notes.lines[a].block < notes.lines[b].block
                                                            : notes.lines[a].blockseq < notes.lines[b].blockseq;
    });

    // Two passes over the modes: the first counts the modes a split changes,
    // which the globals' findings name; the second prints each mode's own
    // findings, the global ones between them in line order.
    for (int i = 0; i < n; i++) {
        run->nmode = 0;
        checkmode(g, run, order[i] + 1, first);
    }
    checkglobals(g, run);
    bandsfinding(g, run, first);
    std::stable_sort(run->global, run->global + run->nglobal, before);
    int k = 0;
    for (int i = 0; i < n; i++) {
        const Modelines &l = notes.lines[order[i]];
        Finding at{l.block, l.blockseq, false, {}};
        while (k < run->nglobal && before(run->global[k], at))
            print(g, &said, run->global[k++]);
        run->nmode = 0;
        checkmode(g, run, order[i] + 1, first);
        std::stable_sort(run->mode, run->mode + run->nmode, before);
        for (int m = 0; m < run->nmode; m++)
            print(g, &said, run->mode[m], order[i] + 1);
    }
    while (k < run->nglobal)
        print(g, &said, run->global[k++]);
    return said;
}
