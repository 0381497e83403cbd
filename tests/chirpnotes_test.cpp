// The messages of a channel list: said in row order once the list is read,
// a kind that many rows share said once, with the rows it keeps and the
// count of the rest.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "chirpin.h"

namespace {

// A list's reading whose messages are kept as standard error shows them.
struct Reading {
    std::string text;
    Diagnostics messages{[this](const Diagnostic &m) { text += messageline(m); }};
    Decodeio io{};
    Decoder d{};
    std::unique_ptr<chirp::Listreader> l = std::make_unique<chirp::Listreader>();
    Reading()
    {
        io.messages = &messages;
        d.io = &io;
        l->d = &d;
    }
};

std::string said(Reading &r)
{
    r.text.clear();
    chirp::saynotes(*r.l);
    return r.text;
}

TEST(saynotes, inroworderonekindonce)
{
    Reading r;
    chirp::namerow(*r.l, "Location 3 \"C\"");
    chirp::name(*r.l, 4, chirp::MODE, "AM", "the radio is FM; the row is left out");
    chirp::namerow(*r.l, "Location 1 \"A\"");
    chirp::name(*r.l, 2, chirp::SKIP, "P", "the radio has no priority channel of its own");
    chirp::namerow(*r.l, "Location 2 \"B\"");
    chirp::name(*r.l, 3, chirp::MODE, "WFM", "the radio is FM; the row is left out");
    EXPECT_EQ(said(r), "line 2 (Location 1 \"A\"), Skip P: the radio has no priority channel of its own\n"
                      "Mode WFM, AM: the radio is FM; the rows are left out: line 3 (Location 2 \"B\"), line 4 "
                      "(Location 3 \"C\")\n");
    // Said once: the next list starts with none.
    EXPECT_EQ(said(r), "");
}

TEST(saynotes, akindkeeps256rowsandcountstherest)
{
    Reading r;
    for (int row = 1; row <= 300; row++) {
        chirp::namerow(*r.l, "row " + std::to_string(row));
        chirp::name(*r.l, row + 1, chirp::LOCATION, "", "the image holds modes 1 to 256; the row is left out");
    }
    std::string text = said(r);
    std::string last = "line 257 (row 256) and 44 more rows\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_EQ(text.rfind("Location: the image holds modes 1 to 256; the rows are left out: line 2 (row 1), line 3 "
                         "(row 2),", 0), 0u);
}

TEST(saynotes, kindspastthelimitarecounted)
{
    Reading r;
    for (int row = 1; row <= 4100; row++) {
        chirp::namerow(*r.l, "row " + std::to_string(row));
        chirp::name(*r.l, row + 1, chirp::FREQUENCY, "", "kind %d", row);
    }
    std::string text = said(r);
    EXPECT_NE(text.find("line 4097 (row 4096), Frequency: kind 4096\n"), std::string::npos);
    EXPECT_EQ(text.find("kind 4097"), std::string::npos);
    std::string last = "and 4 more messages of other kinds\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

} // namespace
