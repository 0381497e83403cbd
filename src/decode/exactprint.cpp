// The exact decoding's text of one mode block: every statement whose value
// is not the default, and those a reader needs to see all the same.

#include <cstring>

#include "exact.h"

// The scanner keeps exactly these millionths: megahertz of a frequency in
// hertz, hertz of a tone in millionths.
void decimaltext(long long millionths, char *buf, size_t size)
{
    snprintf(buf, size, "%lld.%06lld", millionths / 1000000, millionths % 1000000);
    size_t len = strlen(buf);
    while (len > 2 && buf[len - 1] == '0' && buf[len - 2] != '.')
        buf[--len] = 0;
}

namespace {

// The words of the active-low flags: value 0 is yes.
const char *yesno(fieldid id, int flag)
{
    return fieldword(id, flag ? 0 : 1);
}

void printsquelch(FILE *out, const char *dir, fieldid mplfield, int dplflag, int dpl, int dplinv, int plflag, long long pl,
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
    fprintf(out, "\t%smpl %s;\n", dir, yesno(mplfield, mpl));
}

} // namespace

void printmode(FILE *out, const Record r, band b, const Checkmode &m)
{
    if (m.mode.scanlistsize > 0) {
        fputs("\tnpscanlist", out);
        for (int i = 0; i < m.mode.scanlistsize; i++)
            fprintf(out, " %d", m.mode.npscanlist[i]);
        fputs(";\n", out);
    }
    printsquelch(out, "tx", FTXMPL, m.mode.txdplflag, m.mode.txdpl, m.mode.txdplinv, m.mode.txplflag, m.txplmillionths, m.mode.txmpl);
    printsquelch(out, "rx", FRXMPL, m.mode.rxdplflag, m.mode.rxdpl, m.mode.rxdplinv, m.mode.rxplflag, m.rxplmillionths, m.mode.rxmpl);
    fprintf(out, "\ttimeout %d;\n", m.mode.timeout);
    fprintf(out, "\ttxpower %s;\n", fieldword(FTXPOWER, m.mode.txpower ? 1 : 0));
    // Without its own, a mode takes greffreq's.
    if (m.mode.refreq > 0)
        fprintf(out, "\treffreq %d;\n", m.mode.refreq);
    fprintf(out, "\tscantype %s;\n", fieldword(FSCANTYPE, static_cast<unsigned>(m.mode.scantype) & 3));
    fprintf(out, "\ttbscan %s;\n", yesno(FTBSCAN, m.mode.tbscan));
    // The scan modes whenever they are not the default, whatever the scan
    // type: the record keeps them all the same.
    if (m.mode.scantype <= 1 || m.mode.p1scanmode != 32)
        fprintf(out, "\tp1scanmode %d;\n", m.mode.p1scanmode);
    if (m.mode.scantype == 0 || m.mode.p2scanmode != 32)
        fprintf(out, "\tp2scanmode %d;\n", m.mode.p2scanmode);
    fprintf(out, "\tnpscansource %s;\n", fieldword(FNPSCANSOURCE, m.mode.npscansource ? 1 : 0));
    // Code 2 has no word; its text is stdstd's.
    unsigned squelch = static_cast<unsigned>(m.mode.squelchtype) & 3;
    fprintf(out, "\tsquelchtype %s;\n", fieldword(FSQUELCHTYPE, squelch == 2 ? 3 : squelch));
    char text[32];
    if (m.txfreqset) {
        decimaltext(m.txhz, text, sizeof text);
        fprintf(out, "\ttxfreq %s;\n", text);
    }
    if (m.rxfreqset) {
        decimaltext(m.rxhz, text, sizeof text);
        fprintf(out, "\trxfreq %s;\n", text);
    }
    // Outside the low band the extender setting is in the record only of a
    // mode without a receive frequency, which is encoded as the low band's.
    if (b == LOWBAND)
        fprintf(out, "\trxextender %s;\n", fieldword(FRXEXTENDER, 2 | (fieldvalue(recordfield(FRXEXTENDER), r) & 1)));
    else if (!m.rxfreqset)
        fprintf(out, "\trxextender %s;\n", m.mode.rxextender ? "yes" : "no");
}
