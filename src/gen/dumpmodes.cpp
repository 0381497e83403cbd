#include <cstdio>

#include "vellorygen.h"

namespace {

const char *yesno(int flag)
{
    return flag ? "yes" : "no";
}

} // namespace

// The mode table as the grammar left it, before the encoder clears flags.
void dumpmodes(const Gen &g, FILE *out)
{
    for (int i = 0; i < g.gnmodes && i < MAXMODES; i++) {
        const Modestruct &m = g.gmodedef[i];
        if (!m.defined) {
            fprintf(out, "Mode %d not defined\n", i + 1);
            continue;
        }
        fprintf(out, "Mode %d:\n", i + 1);
        fprintf(out, "\tScan list size: %d\n", m.scanlistsize);
        fprintf(out, "\tModes scanned:\n\t\t");
        for (int k = 0; k < m.scanlistsize; k++)
            fprintf(out, "%d ", m.npscanlist[k]);
        fprintf(out, "\n");
        fprintf(out, "\tTX uses DPL: %s\n", yesno(m.txdplflag));
        fprintf(out, "\tTX DPL code: %d\n", m.txdpl);
        fprintf(out, "\tTX uses PL: %s\n", yesno(m.txplflag));
        fprintf(out, "\tTX PL frequency: %5.1f\n", m.txpl);
        fprintf(out, "\tRX uses DPL: %s\n", yesno(m.rxdplflag));
        fprintf(out, "\tRX DPL code: %d\n", m.rxdpl);
        fprintf(out, "\tRX uses PL: %s\n", yesno(m.rxplflag));
        fprintf(out, "\tRX PL frequency: %5.1f\n", m.rxpl);
        fprintf(out, "\tTimeout (secs): %d\n", m.timeout);
        fprintf(out, "\tTX power: %s\n", m.txpower ? "high" : "low");
        if (m.refreq == -1)
            fprintf(out, "\tReference frequency: default\n");
        else
            fprintf(out, "\tReference frequency: %d\n", m.refreq);
        switch (m.scantype) {
        case 0:
            fprintf(out, "\tScan type: double priority\n");
            break;
        case 1:
            fprintf(out, "\tScan type: single priority\n");
            break;
        case 2:
            fprintf(out, "\tScan type: none\n");
            break;
        case 3:
            fprintf(out, "\tScan type: non-priority\n");
            break;
        }
        fprintf(out, "\tTalkback scan? %s\n", yesno(m.tbscan));
        fprintf(out, "\tPriority 2 scan mode: %d\n", m.p2scanmode);
        fprintf(out, "\tNon-priority scan source: %s\n", m.npscansource ? "fixed" : "selectable");
        switch (m.squelchtype) {
        case 0:
            fprintf(out, "\tSquelch type: AND/OR\n");
            break;
        case 1:
            fprintf(out, "\tSquelch type: AND/STD\n");
            break;
        case 3:
            fprintf(out, "\tSquelch type: STD/STD\n");
            break;
        }
        fprintf(out, "\tPriority 1 scan mode: %d\n", m.p1scanmode);
        fprintf(out, "\tTX frequency: %8.4f\n", m.txfreq);
        fprintf(out, "\tRX frequency: %8.4f\n", m.rxfreq);
    }
}
