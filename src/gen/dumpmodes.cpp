/*
 * Prints the mode table to standard output as text, one block per mode, reading the global table
 * and changing nothing in it. Flags go through yesno, while coded settings such as the scan type
 * are turned into words by a switch.
 */
#include <cstdio>

#include "vellorygen.h"

namespace {

const char *yesno(int flag)
{
    return flag ? "yes" : "no";
}

} // namespace

// The mode table as the grammar left it, before the encoder clears flags.
void dumpmodes()
{
    // The second test keeps the index below MAXMODES even when gnmodes is larger.
    for (int i = 0; i < gnmodes && i < MAXMODES; i++) {
        const Modestruct &m = gmodedef[i];
        // An undefined slot gets this one line under its number, counted from 1, and none of its
        // other fields are read.
        if (!m.defined) {
            printf("Mode %d not defined\n", i + 1);
            continue;
        }
        printf("Mode %d:\n", i + 1);
        printf("\tScan list size: %d\n", m.scanlistsize);
        printf("\tModes scanned:\n\t\t");
        for (int k = 0; k < m.scanlistsize; k++)
            printf("%d ", m.npscanlist[k]);
        printf("\n");
        printf("\tTX uses DPL: %s\n", yesno(m.txdplflag));
        printf("\tTX DPL code: %d\n", m.txdpl);
        printf("\tTX uses PL: %s\n", yesno(m.txplflag));
        // One decimal in at least five columns: 67.0 prints with a leading blank, 100.0 fills the
        // width.
        printf("\tTX PL frequency: %5.1f\n", m.txpl);
        printf("\tRX uses DPL: %s\n", yesno(m.rxdplflag));
        printf("\tRX DPL code: %d\n", m.rxdpl);
        printf("\tRX uses PL: %s\n", yesno(m.rxplflag));
        printf("\tRX PL frequency: %5.1f\n", m.rxpl);
        printf("\tTimeout (secs): %d\n", m.timeout);
        printf("\tTX power: %s\n", m.txpower ? "high" : "low");
        // -1 marks a reference frequency left at its default; other values print as they are.
        if (m.refreq == -1)
            printf("\tReference frequency: default\n");
        else
            printf("\tReference frequency: %d\n", m.refreq);
        switch (m.scantype) {
        case 0:
            printf("\tScan type: double priority\n");
            break;
        case 1:
            printf("\tScan type: single priority\n");
            break;
        case 2:
            printf("\tScan type: none\n");
            break;
        case 3:
            printf("\tScan type: non-priority\n");
            break;
        }
        printf("\tTalkback scan? %s\n", yesno(m.tbscan));
        printf("\tPriority 2 scan mode: %d\n", m.p2scanmode);
        printf("\tNon-priority scan source: %s\n", m.npscansource ? "fixed" : "selectable");
        // A value without a case here prints no squelch line at all.
        switch (m.squelchtype) {
        case 0:
            printf("\tSquelch type: AND/OR\n");
            break;
        case 1:
            printf("\tSquelch type: AND/STD\n");
            break;
        case 3:
            printf("\tSquelch type: STD/STD\n");
            break;
        }
        printf("\tPriority 1 scan mode: %d\n", m.p1scanmode);
        // Four decimals of a megahertz, so 146.52 prints as 146.5200 and anything finer than 100
        // Hz is rounded away.
        printf("\tTX frequency: %8.4f\n", m.txfreq);
        printf("\tRX frequency: %8.4f\n", m.rxfreq);
    }
}
