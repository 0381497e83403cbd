#include <cstring>

#include <gtest/gtest.h>

#include "vellorygen.h"

namespace {

void expectdefault(const Modestruct &m)
{
    EXPECT_EQ(m.defined, 0);
    EXPECT_EQ(m.label[0], 0);
    EXPECT_EQ(m.scanlistsize, 0);
    for (int e : m.npscanlist)
        EXPECT_EQ(e, 0);
    EXPECT_EQ(m.txdplflag, 0);
    EXPECT_EQ(m.txdpl, 0);
    EXPECT_EQ(m.txdplinv, 0);
    EXPECT_EQ(m.txplflag, 0);
    EXPECT_EQ(m.txpl, 0.0);
    EXPECT_EQ(m.txmpl, 0);
    EXPECT_EQ(m.rxdplflag, 0);
    EXPECT_EQ(m.rxdpl, 0);
    EXPECT_EQ(m.rxdplinv, 0);
    EXPECT_EQ(m.rxplflag, 0);
    EXPECT_EQ(m.rxpl, 0.0);
    EXPECT_EQ(m.rxmpl, 0);
    EXPECT_EQ(m.timeout, 0);
    EXPECT_EQ(m.txpower, 1);
    EXPECT_EQ(m.refreq, -1);
    EXPECT_EQ(m.scantype, 2);
    EXPECT_EQ(m.tbscan, 0);
    EXPECT_EQ(m.p2scanmode, 32);
    EXPECT_EQ(m.npscansource, 1);
    EXPECT_EQ(m.squelchtype, 3);
    EXPECT_EQ(m.p1scanmode, 32);
    EXPECT_EQ(m.txfreq, 0.0);
    EXPECT_EQ(m.rxfreq, 0.0);
    EXPECT_EQ(m.rxextender, 1);
}

TEST(modetable, resetputseveryentryandsettingtodefault)
{
    // Dirty everything first so the reset has to do the work.
    std::memset(gmodedef, 0x5A, sizeof gmodedef);
    std::memset(&gscratchmodedef, 0x5A, sizeof gscratchmodedef);
    std::memset(gscratchlist, 0x5A, sizeof gscratchlist);
    gscratchlistsize = 7;
    greffreq = 1;
    gtxvcosplit = grxvcosplit = 1.0;
    glbvco1splittx = glbvco2splittx = glbvco3splittx = 1.0;
    glbvco1splitrx = glbvco2splitrx = glbvco3splitrx = 1.0;
    gnmodes = 5;
    glineno = 9;
    gdebug = 1;

    initglobals();

    for (const Modestruct &m : gmodedef)
        expectdefault(m);
    expectdefault(gscratchmodedef);
    for (int e : gscratchlist)
        EXPECT_EQ(e, 0);
    EXPECT_EQ(gscratchlistsize, 0);
    EXPECT_EQ(greffreq, -1);
    EXPECT_EQ(gtxvcosplit, -1.0);
    EXPECT_EQ(grxvcosplit, -1.0);
    EXPECT_EQ(glbvco1splittx, 40200000.0);
    EXPECT_EQ(glbvco2splittx, 50000000.0);
    EXPECT_EQ(glbvco3splittx, 59000000.0);
    EXPECT_EQ(glbvco1splitrx, 38100000.0);
    EXPECT_EQ(glbvco2splitrx, 47100000.0);
    EXPECT_EQ(glbvco3splitrx, 56900000.0);
    EXPECT_EQ(gnmodes, 32);
    EXPECT_EQ(glineno, 1);
    EXPECT_EQ(gdebug, 0);
}

TEST(modetable, initmodeclearsalabelandascanlist)
{
    Modestruct m;
    std::memset(&m, 0x5A, sizeof m);
    initmode(&m);
    expectdefault(m);
}

} // namespace

namespace {

// The encoder's visible write-backs, made in one step before the image: the
// flags of a code of 0 or a tone of 0.0 cleared in the modes of the image,
// and the splits left unset given the defaults of the first mode of the
// image; modes beyond the image and splits set in the file stay.
TEST(modetable, settleencodingmakesthewritebacks)
{
    struct {
        double firsttx, firstrx;
        double txsplit, rxsplit;    // as the file sets them; -1.0: not set
        double txafter, rxafter;
    } cases[] = {
        {462.5625, 467.5625, -1.0, -1.0, 459.5, 459.5},
        {146.52, 42.0, -1.0, -1.0, 161.8, 47.1},
        {0.0, 0.0, -1.0, -1.0, 47.1, 47.1},
        {851.0125, 146.52, 155.0, -1.0, 155.0, 150.0},
        {146.52, 146.52, 155.0, 152.0, 155.0, 152.0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.firsttx);
        initglobals();
        gnmodes = 3;
        gtxvcosplit = c.txsplit;
        grxvcosplit = c.rxsplit;
        // Mode 1 is blank: the first mode of the image is mode 2.
        gmodedef[1].defined = 1;
        gmodedef[1].txfreq = c.firsttx;
        gmodedef[1].rxfreq = c.firstrx;
        gmodedef[1].txdplflag = 1;
        gmodedef[1].rxplflag = 1;
        gmodedef[1].txplflag = 1;
        gmodedef[1].txpl = 100.0;
        gmodedef[2].defined = 1;
        gmodedef[2].txfreq = 146.52;
        gmodedef[2].rxfreq = 146.52;
        gmodedef[2].rxdplflag = 1;
        gmodedef[2].rxdpl = 023;
        gmodedef[3].defined = 1;      // mode 4, beyond the image
        gmodedef[3].txdplflag = 1;
        settleencoding();
        EXPECT_EQ(gtxvcosplit, c.txafter);
        EXPECT_EQ(grxvcosplit, c.rxafter);
        EXPECT_EQ(gmodedef[1].txdplflag, 0);
        EXPECT_EQ(gmodedef[1].rxplflag, 0);
        EXPECT_EQ(gmodedef[1].txplflag, 1);
        EXPECT_EQ(gmodedef[2].rxdplflag, 1);
        EXPECT_EQ(gmodedef[3].txdplflag, 1);
        EXPECT_EQ(gmodedef[0].defined, 0);
    }
}

} // namespace
