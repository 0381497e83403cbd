#include <cstring>

#include <gtest/gtest.h>

#include "gentest.h"

namespace {

// A block without statements is a mode of every default, as the dump shows
// it; a mode of the image without a block is not defined.
TEST(modetable, thedumpofanemptymode)
{
    Genrun run("nmodes 2;\nmode 1\n{\n};\n");
    ASSERT_EQ(readdescription(run.g()), 0);
    std::string dump;
    dumpmodes(run.g(), dump);
    EXPECT_EQ(dump, "Mode 1:\n"
                          "\tScan list size: 0\n"
                          "\tModes scanned:\n"
                          "\t\t\n"
                          "\tTX uses DPL: no\n"
                          "\tTX DPL code: 0\n"
                          "\tTX uses PL: no\n"
                          "\tTX PL frequency:   0.0\n"
                          "\tRX uses DPL: no\n"
                          "\tRX DPL code: 0\n"
                          "\tRX uses PL: no\n"
                          "\tRX PL frequency:   0.0\n"
                          "\tTimeout (secs): 0\n"
                          "\tTX power: high\n"
                          "\tReference frequency: default\n"
                          "\tScan type: none\n"
                          "\tTalkback scan? no\n"
                          "\tPriority 2 scan mode: 32\n"
                          "\tNon-priority scan source: fixed\n"
                          "\tSquelch type: STD/STD\n"
                          "\tPriority 1 scan mode: 32\n"
                          "\tTX frequency:   0.0000\n"
                          "\tRX frequency:   0.0000\n"
                          "Mode 2 not defined\n");
    EXPECT_EQ(run.err, "");
}

// The dump of mode 2, from its line to the next mode's.
std::string dumpofmode2(const std::string &description)
{
    Genrun run(description);
    EXPECT_EQ(readdescription(run.g()), 0);
    std::string dump;
    dumpmodes(run.g(), dump);
    std::size_t from = dump.find("Mode 2:");
    return dump.substr(from, dump.find("Mode 3") - from);
}

// Each block starts from the defaults, whatever the block before it set.
TEST(modetable, ablockstartsfromthedefaults)
{
    EXPECT_EQ(dumpofmode2("mode 1 { npscanlist 1 2; txpl 100.0; rxdpl 23; timeout 30; txpower low; reffreq 5000;\n"
                          "  scantype dblpri; tbscan yes; p1scanmode 3; p2scanmode 4; npscansource selectable;\n"
                          "  squelchtype andor; txfreq 146.52; rxfreq 146.52; };\n"
                          "mode 2 { };\n"),
              dumpofmode2("mode 2 { };\n"));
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
        Genrun run;
        Gen &g = run.g();
        g.gnmodes = 3;
        g.settings.txvcosplit = c.txsplit;
        g.settings.rxvcosplit = c.rxsplit;
        // Mode 1 is blank: the first mode of the image is mode 2.
        g.gmodedef[1].defined = 1;
        g.gmodedef[1].txfreq = c.firsttx;
        g.gmodedef[1].rxfreq = c.firstrx;
        g.gmodedef[1].txdplflag = 1;
        g.gmodedef[1].rxplflag = 1;
        g.gmodedef[1].txplflag = 1;
        g.gmodedef[1].txpl = 100.0;
        g.gmodedef[2].defined = 1;
        g.gmodedef[2].txfreq = 146.52;
        g.gmodedef[2].rxfreq = 146.52;
        g.gmodedef[2].rxdplflag = 1;
        g.gmodedef[2].rxdpl = 023;
        g.gmodedef[3].defined = 1;      // mode 4, beyond the image
        g.gmodedef[3].txdplflag = 1;
        settleencoding(g);
        EXPECT_EQ(g.settings.txvcosplit, c.txafter);
        EXPECT_EQ(g.settings.rxvcosplit, c.rxafter);
        EXPECT_EQ(g.gmodedef[1].txdplflag, 0);
        EXPECT_EQ(g.gmodedef[1].rxplflag, 0);
        EXPECT_EQ(g.gmodedef[1].txplflag, 1);
        EXPECT_EQ(g.gmodedef[2].rxdplflag, 1);
        EXPECT_EQ(g.gmodedef[3].txdplflag, 1);
        EXPECT_EQ(g.gmodedef[0].defined, 0);
    }
}

} // namespace
