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
    Text t{};
    for (const Keyword &k : keywords())
        if (k.cval == kw) {
            for (std::size_t i = 0; k.cmd[i] != 0 && i + 1 < sizeof t.s; i++)
                t.s[i] = static_cast<char>(tolower(static_cast<unsigned char>(k.cmd[i])));
            break;
        }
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
        word(w != nullptr && m.squelchtype <= 1 ? w : fieldword(FSQUELCHTYPE, 3));
        break;
    }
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

Text globalvalue(int kw)
{
    switch (kw) {
    case GREFFREQ:
        return real(glintnotes.greffreq);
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

} // namespace lintcheck
