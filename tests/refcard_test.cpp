#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "gentest.h"

namespace {

std::string card(const Gen &g)
{
    std::string s;
    writerefcard(g, s);
    return s;
}

// The row of the card, without the 11 header lines and ".TE".
std::string onerow(const Modestruct &m)
{
    Genrun run;
    Gen &g = run.g();
    g.gnmodes = 1;
    g.gmodedef[0] = m;
    g.gmodedef[0].defined = 1;
    std::string s = card(g);
    size_t start = 0;
    for (int i = 0; i < 11; i++)
        start = s.find('\n', start) + 1;
    return s.substr(start, s.size() - start - 4);
}

// No grammar check bounds a tone; its cell text is cut to the 31 characters
// a cell holds, and the row goes on unharmed.
TEST(Refcard, HugeToneCut)
{
    Modestruct m;
    initmode(&m);
    m.txpl = 1e40;
    m.rxpl = 123456789012345678901234567.5;
    m.txfreq = 146.52;
    m.rxfreq = 146.52;
    char tx[64];
    char rx[64];
    snprintf(tx, sizeof tx, "%5.1f", m.txpl);
    snprintf(rx, sizeof rx, "%5.1f", m.rxpl);
    std::string want = "1\tA  1\tA  1\t146.5200\t" + std::string(rx) + "\t146.5200\t" +
                       std::string(tx, 31) + "\tT{\n\nT}\tT{\nNone\nT}\n";
    EXPECT_EQ(std::string(rx).size(), 29u);
    EXPECT_EQ(onerow(m), want);
}

// The largest DPL code the grammar stores (from 1777777777), inverted, fits
// its cell whole.
TEST(Refcard, LargestDpl)
{
    Modestruct m;
    initmode(&m);
    m.txdplflag = 1;
    m.txdpl = 01777777777;
    m.txdplinv = 1;
    EXPECT_EQ(onerow(m), "1\tA  1\tA  1\t  0.0000\t\t  0.0000\t1777777777i\tT{\n\nT}\tT{\nNone\nT}\n");
}

} // namespace
