/*
 * Turns the mode table into indented text, one block per mode, appended to the string the caller
 * passes in. The run calls it for -d after reading the description, even when that reading failed
 * without a fatal error, and before settleencoding. The image is later written into the same
 * string, so the dump comes first.
 */
#include <cstdio>

#include "textout.h"
#include "vellorygen.h"

namespace {

const char *yesno(int flag)
{
    return flag ? "yes" : "no";
}

} // namespace

// The mode table as the grammar left it, before the encoder clears flags.
void dumpmodes(const Gen &g, std::string &out)
{
    // Both bounds apply: a gnmodes above MAXMODES ends the dump at MAXMODES entries.
    for (int i = 0; i < g.gnmodes && i < MAXMODES; i++) {
        const Modestruct &m = g.gmodedef[i];
        // An undefined slot still gets its line, so numbers stay tied to table positions: index 4
        // is Mode 5 whether or not earlier modes are defined.
        if (!m.defined) {
            appendf(out, "Mode %d not defined\n", i + 1);
            continue;
        }
        appendf(out, "Mode %d:\n", i + 1);
        appendf(out, "\tScan list size: %d\n", m.scanlistsize);
        appendf(out, "\tModes scanned:\n\t\t");
        for (int k = 0; k < m.scanlistsize; k++)
            appendf(out, "%d ", m.npscanlist[k]);
        appendf(out, "\n");
        appendf(out, "\tTX uses DPL: %s\n", yesno(m.txdplflag));
        appendf(out, "\tTX DPL code: %d\n", m.txdpl);
        appendf(out, "\tTX uses PL: %s\n", yesno(m.txplflag));
        // Width 5 with one decimal aligns tones: 88.5 gets a leading blank, 100.0 fills the field.
        appendf(out, "\tTX PL frequency: %5.1f\n", m.txpl);
        appendf(out, "\tRX uses DPL: %s\n", yesno(m.rxdplflag));
        appendf(out, "\tRX DPL code: %d\n", m.rxdpl);
        appendf(out, "\tRX uses PL: %s\n", yesno(m.rxplflag));
        appendf(out, "\tRX PL frequency: %5.1f\n", m.rxpl);
        appendf(out, "\tTimeout (secs): %d\n", m.timeout);
        appendf(out, "\tTX power: %s\n", m.txpower ? "high" : "low");
        // Only -1 stands for the default; 0 is printed as a number.
        if (m.refreq == -1)
            appendf(out, "\tReference frequency: default\n");
        else
            appendf(out, "\tReference frequency: %d\n", m.refreq);
        // A value without a case here adds no line.
        switch (m.scantype) {
        case 0:
            appendf(out, "\tScan type: double priority\n");
            break;
        case 1:
            appendf(out, "\tScan type: single priority\n");
            break;
        case 2:
            appendf(out, "\tScan type: none\n");
            break;
        case 3:
            appendf(out, "\tScan type: non-priority\n");
            break;
        }
        appendf(out, "\tTalkback scan? %s\n", yesno(m.tbscan));
        appendf(out, "\tPriority 2 scan mode: %d\n", m.p2scanmode);
        appendf(out, "\tNon-priority scan source: %s\n", m.npscansource ? "fixed" : "selectable");
        switch (m.squelchtype) {
        case 0:
            appendf(out, "\tSquelch type: AND/OR\n");
            break;
        case 1:
            appendf(out, "\tSquelch type: AND/STD\n");
            break;
        case 3:
            appendf(out, "\tSquelch type: STD/STD\n");
            break;
        }
        appendf(out, "\tPriority 1 scan mode: %d\n", m.p1scanmode);
        // Four decimals, so 146.52 prints as 146.5200.
        appendf(out, "\tTX frequency: %8.4f\n", m.txfreq);
        appendf(out, "\tRX frequency: %8.4f\n", m.rxfreq);
    }
}
