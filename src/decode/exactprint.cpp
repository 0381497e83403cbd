// The exact decoding's text of one mode block: every statement whose value
// is not the default, and those a reader needs to see all the same.

#include <cstring>

#include "exact.h"

namespace {

// The words of the active-low flags: value 0 is yes.
const char *yesno(fieldid id, int flag)
{
    return fieldword(id, flag ? 0 : 1);
}

void printsquelch(std::string &out, const char *dir, fieldid mplfield, int dplflag, int dpl, int dplinv, int plflag, long long pl,
                  int mpl)
{
    char text[32];
    if (dplflag) {
        appendf(out, "\t%sdpl %03o;\n", dir, static_cast<unsigned>(dpl));
        if (dplinv)
            appendf(out, "\t%sdplinv yes;\n", dir);
    } else if (plflag) {
        decimaltext(pl, text, sizeof text);
        appendf(out, "\t%spl %s;\n", dir, text);
    } else {
        appendf(out, "\t%sdpl no;\n\t%spl no;\n", dir, dir);
    }
    appendf(out, "\t%smpl %s;\n", dir, yesno(mplfield, mpl));
}

} // namespace

void printmode(std::string &out, const Record r, band b, const Checkmode &m)
{
    if (m.mode.scanlistsize > 0) {
        out += "\tnpscanlist";
        for (int i = 0; i < m.mode.scanlistsize; i++)
            appendf(out, " %d", m.mode.npscanlist[i]);
        out += ";\n";
    }
    printsquelch(out, "tx", FTXMPL, m.mode.txdplflag, m.mode.txdpl, m.mode.txdplinv, m.mode.txplflag, m.txplmillionths, m.mode.txmpl);
    printsquelch(out, "rx", FRXMPL, m.mode.rxdplflag, m.mode.rxdpl, m.mode.rxdplinv, m.mode.rxplflag, m.rxplmillionths, m.mode.rxmpl);
    appendf(out, "\ttimeout %d;\n", m.mode.timeout);
    appendf(out, "\ttxpower %s;\n", fieldword(FTXPOWER, m.mode.txpower ? 1 : 0));
    // Without its own, a mode takes greffreq's.
    if (m.mode.refreq > 0)
        appendf(out, "\treffreq %d;\n", m.mode.refreq);
    appendf(out, "\tscantype %s;\n", fieldword(FSCANTYPE, static_cast<unsigned>(m.mode.scantype) & 3));
    appendf(out, "\ttbscan %s;\n", yesno(FTBSCAN, m.mode.tbscan));
    // The scan modes whenever they are not the default, whatever the scan
    // type: the record keeps them all the same.
    if (m.mode.scantype <= 1 || m.mode.p1scanmode != 32)
        appendf(out, "\tp1scanmode %d;\n", m.mode.p1scanmode);
    if (m.mode.scantype == 0 || m.mode.p2scanmode != 32)
        appendf(out, "\tp2scanmode %d;\n", m.mode.p2scanmode);
    appendf(out, "\tnpscansource %s;\n", fieldword(FNPSCANSOURCE, m.mode.npscansource ? 1 : 0));
    // Code 2 has no word; its text is stdstd's.
    unsigned squelch = static_cast<unsigned>(m.mode.squelchtype) & 3;
    appendf(out, "\tsquelchtype %s;\n", fieldword(FSQUELCHTYPE, squelch == 2 ? 3 : squelch));
    char text[32];
    if (m.txfreqset) {
        decimaltext(m.txhz, text, sizeof text);
        appendf(out, "\ttxfreq %s;\n", text);
    }
    if (m.rxfreqset) {
        decimaltext(m.rxhz, text, sizeof text);
        appendf(out, "\trxfreq %s;\n", text);
    }
    // Outside the low band the extender setting is in the record only of a
    // mode without a receive frequency, which is encoded as the low band's.
    if (b == LOWBAND)
        appendf(out, "\trxextender %s;\n", fieldword(FRXEXTENDER, 2 | (fieldvalue(recordfield(FRXEXTENDER), r) & 1)));
    else if (!m.rxfreqset)
        appendf(out, "\trxextender %s;\n", m.mode.rxextender ? "yes" : "no");
}
