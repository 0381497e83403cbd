// The texts of values in the lint's findings: keywords, numbers and words as
// a description file writes them.

#include <cctype>
#include <cstdio>
#include <cstring>

#include "keywords.h"
#include "lint.h"

namespace lintcheck {


// A statement's keyword as description files are written: the scanner's
// spelling, in lower case.
Text kwname(int kw)
{
    // The leading :: is needed: without it the lookup would stop at this one-argument function and
    // never reach the scanner's.
    Text t{};
    ::kwname(kw, t.s, sizeof t.s);
    return t;
}

// A number as the description file writes it: no trailing zeros beyond the
// first decimal.
Text real(double v)
{
    Text t;
    snprintf(t.s, sizeof t.s, "%.6f", v);
    char *end = t.s + strlen(t.s);
    char *dot = strchr(t.s, '.');
    // 154.430000 becomes 154.43 and 100.000000 stops at 100.0; inf and nan print without a dot and
    // stay as they are.
    if (dot != nullptr)
        while (end > dot + 2 && end[-1] == '0')
            *--end = 0;
    return t;
}

// A double shows a number of up to 24 characters as written; past that
// its digits may be another number's.
Text shown(double v, const Stmt &s)
{
    const char *w = s.written;
    // written is also null for a number under 11 characters, or when the notes' pool had no room
    // left, so real serves those too.
    if (w == nullptr || strlen(w) <= 24)
        return real(v);
    Text t;
    snprintf(t.s, sizeof t.s, "%s", w);
    return t;
}

// Unlike shown, this prefers the written text at whatever length it was kept: 00000000005 keeps
// its zeros, while a plain 5 is printed from v.
Text shownint(long long v, const Stmt &s)
{
    Text t;
    const char *w = s.written;
    if (w != nullptr)
        snprintf(t.s, sizeof t.s, "%s", w);
    else
        snprintf(t.s, sizeof t.s, "%lld", v);
    return t;
}

// The six decimals of real are single hertz: 154430000 gives 154.43.
Text megahertz(long long hz)
{
    return real(static_cast<double>(hz) / 1e6);
}

const char *bandname(band b)
{
    return bandtexts[b].name;
}

// m and l must belong to the same mode, since the value comes from one and its written digits from
// the other.
Text value(int kw, const Modestruct &m, const Modelines &l)
{
    Text t;
    auto word = [&](const char *w) { snprintf(t.s, sizeof t.s, "%s", w); };
    auto yesno = [&](int v) { word(v ? "yes" : "no"); };
    const Stmt &at = l.stmt[kwslot(kw)];
    switch (kw) {
    case TXFREQ:
        return shown(m.txfreq, at);
    case RXFREQ:
        return shown(m.rxfreq, at);
    case TXPL:
        return shown(m.txpl, at);
    case RXPL:
        return shown(m.rxpl, at);
    case TXDPL:
        // The notes' text keeps a leading zero, as in 023, which the number alone would lose.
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
        word(fieldword(FTXPOWER, m.txpower ? 1 : 0));
        break;
    case SCANTYPE:
        word(fieldword(FSCANTYPE, static_cast<unsigned>(m.scantype) & 3));
        break;
    case NPSCANSOURCE:
        word(fieldword(FNPSCANSOURCE, m.npscansource ? 1 : 0));
        break;
    case SQUELCHTYPE: {
        // The grammar sets no other value; any other is held as stdstd.
        const char *w = fieldword(FSQUELCHTYPE, static_cast<unsigned>(m.squelchtype) & 3);
        // The range test takes the unmasked value: 4 masks to 0 but is above 1, so it shows the
        // word of 3, as 2 does.
        word(w != nullptr && m.squelchtype <= 1 ? w : fieldword(FSQUELCHTYPE, 3));
        break;
    }
    case TIMEOUT:
        return shownint(m.timeout, at);
    case REFFREQ:
        return shownint(m.refreq, at);
    case P1SCANMODE:
        return shownint(m.p1scanmode, at);
    case P2SCANMODE:
        return shownint(m.p2scanmode, at);
    default:
        t.s[0] = 0;
        break;
    }
    return t;
}

Text globalvalue(const Gen &g, int kw)
{
    const Stmt &at = g.notes->global[kwslot(kw)];
    switch (kw) {
    case GREFFREQ:
        return shown(g.notes->greffreq, at);
    case NMODES:
        return shownint(g.gnmodes, at);
    case TXVCOSPLIT:
        return shown(g.settings.txvcosplit, at);
    case RXVCOSPLIT:
        return shown(g.settings.rxvcosplit, at);
    default: {
        // The keyword's distance from LBVCO1SPLITTX picks the entry, so the token codes and the
        // table must keep the same order. Every keyword not named above lands here.
        const Splitsetting &split = splitsettings[LBVCO1TX + (kw - LBVCO1SPLITTX)];
        return shown(g.settings.*split.value, at);
    }
    }
}

void signfinding(int kw, const Text &v, char *out, std::size_t size)
{
    const char *what = "numbers";
    // The longest fixed words, those for a code, take 21 characters, so 48 beyond the value's
    // buffer never cut it.
    char held[sizeof v.s + 48];
    if (kw == TXFREQ || kw == RXFREQ) {
        what = "frequencies";
        snprintf(held, sizeof held, "the image holds %s MHz", v.s);
    } else if (kw == TXPL || kw == RXPL) {
        what = "tones";
        snprintf(held, sizeof held, "the image holds %s Hz", v.s);
    } else if (kw == TXDPL || kw == RXDPL) {
        what = "codes";
        snprintf(held, sizeof held, "the image holds code %s", v.s);
    } else
        snprintf(held, sizeof held, "it is read as %s", v.s);
    // The Text that kwname returns lives until this call ends, so its buffer may be passed
    // directly.
    snprintf(out, size, "%s -%s, %s carry no sign: %s", kwname(kw).s, v.s, what, held);
}

} // namespace lintcheck
