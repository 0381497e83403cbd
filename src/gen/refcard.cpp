#include <cstdio>

#include "textout.h"
#include "vellorygen.h"

namespace {

constexpr int cellsize = 32;

// The Rx(D)PL or Tx(D)PL cell, cut to the cell should a tone be huge.
void squelchcell(char cell[cellsize], int dplflag, int dpl, int dplinv, double pl)
{
    if (dplflag)
        snprintf(cell, cellsize, "%03o%s", static_cast<unsigned>(dpl), dplinv ? "i" : "");
    else if (pl == 0.0)
        cell[0] = 0;
    else
        snprintf(cell, cellsize, "%5.1f", pl);
}

// The label is the user's text, not troff: a line that begins with a dot
// or an apostrophe would be a request, a backslash an escape, and a line
// that begins with "T}" would end tbl's text block early. groff reads its
// input as Latin-1: a letter beyond ASCII is written as its escape by code
// point, and a byte of no UTF-8 character by the Latin-1 letter it is.
void writelabel(const char *label, std::string &reffile)
{
    bool linestart = true;
    for (const char *p = label; *p != 0;) {
        if (linestart && (*p == '.' || *p == '\'' || (p[0] == 'T' && p[1] == '}')))
            reffile += "\\&";
        linestart = *p == '\n';
        auto c = static_cast<unsigned char>(*p);
        unsigned code = c;
        std::size_t n = c < 0x80 ? 1 : utf8char(reinterpret_cast<const unsigned char *>(p), &code);
        if (c == '\\')
            reffile += "\\e";
        else if (c < 0x80)
            reffile += *p;
        else
            appendf(reffile, "\\[u%04X]", code);
        p += n == 0 ? 1 : n;
    }
}

} // namespace

void writerefcard(const Gen &g, std::string &reffile)
{
    reffile += ".nr PS 8\n"
          ".nr VS 10p\n"
          ".na\n"
          ".TS H\n"
          "expand center box;\n"
          "cfB cfB cfB cfB cfB cfB cfB lfB lfB\n"
          "n c c n n n n l l\n"
          ".\n"
          "Bank\tCshell\tACM\tRx\tRx(D)PL\tTx\tTx(D)PL\tLabel\tScan(P1/P2/NP)\n"
          "_\n"
          ".TH\n";
    for (int i = 0; i < g.gnmodes && i < MAXMODES; i++) {
        const Modestruct &m = g.gmodedef[i];
        if (!m.defined)
            continue;
        char clamshell[cellsize];
        char acm[cellsize];
        char rxcell[cellsize];
        char txcell[cellsize];
        snprintf(clamshell, cellsize, "%c %2d", 'A' + (i / 16) % 2, i % 16 + 1);
        snprintf(acm, cellsize, "%c %2d", 'A' + (i / 8) % 4, i % 8 + 1);
        squelchcell(rxcell, m.rxdplflag, m.rxdpl, m.rxdplinv, m.rxpl);
        squelchcell(txcell, m.txdplflag, m.txdpl, m.txdplinv, m.txpl);
        appendf(reffile, "%s\t%s\t%s\t%8.4f\t%s\t%8.4f\t%s\tT{\n", i / 32 == 0 ? "1" : "2",
                clamshell, acm, m.rxfreq, rxcell, m.txfreq, txcell);
        writelabel(m.label, reffile);
        reffile += "\nT}\t";
        switch (m.scantype) {
        case 0:
            appendf(reffile, "T{\nDblPri P1(%d) P2(%d)", m.p1scanmode, m.p2scanmode);
            break;
        case 1:
            appendf(reffile, "T{\nSglPri P1(%d)", m.p1scanmode);
            break;
        case 3:
            reffile += "T{\nNonPri";
            break;
        default:
            reffile += "T{\nNone\nT}\n";
            continue;
        }
        for (int k = 0; k < m.scanlistsize; k++)
            appendf(reffile, " %d", m.npscanlist[k]);
        reffile += "\nT}\n";
    }
    reffile += ".TE\n";
}
