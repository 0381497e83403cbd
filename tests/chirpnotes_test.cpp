// The messages of a channel list: said in row order once the list is read,
// a kind that many rows share said once, with the rows it keeps and the
// count of the rest.

#include <string>

#include <gtest/gtest.h>

#include "chirpin.h"

namespace {

std::string said()
{
    testing::internal::CaptureStderr();
    chirp::saynotes();
    return testing::internal::GetCapturedStderr();
}

TEST(saynotes, inroworderonekindonce)
{
    chirp::namerow("Location 3 \"C\"");
    chirp::name(4, chirp::MODE, "AM", "the radio is FM; the row is left out");
    chirp::namerow("Location 1 \"A\"");
    chirp::name(2, chirp::SKIP, "P", "the radio has no priority channel of its own");
    chirp::namerow("Location 2 \"B\"");
    chirp::name(3, chirp::MODE, "WFM", "the radio is FM; the row is left out");
    EXPECT_EQ(said(), "line 2 (Location 1 \"A\"), Skip P: the radio has no priority channel of its own\n"
                      "Mode WFM, AM: the radio is FM; the rows are left out: line 3 (Location 2 \"B\"), line 4 "
                      "(Location 3 \"C\")\n");
    // Said once: the next list starts with none.
    EXPECT_EQ(said(), "");
}

TEST(saynotes, akindkeeps256rowsandcountstherest)
{
    for (int row = 1; row <= 300; row++) {
        chirp::namerow("row " + std::to_string(row));
        chirp::name(row + 1, chirp::LOCATION, "", "the image holds modes 1 to 256; the row is left out");
    }
    std::string text = said();
    std::string last = "line 257 (row 256) and 44 more rows\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_EQ(text.rfind("Location: the image holds modes 1 to 256; the rows are left out: line 2 (row 1), line 3 "
                         "(row 2),", 0), 0u);
}

TEST(saynotes, kindspastthelimitarecounted)
{
    for (int row = 1; row <= 4100; row++) {
        chirp::namerow("row " + std::to_string(row));
        chirp::name(row + 1, chirp::FREQUENCY, "", "kind %d", row);
    }
    std::string text = said();
    EXPECT_NE(text.find("line 4097 (row 4096), Frequency: kind 4096\n"), std::string::npos);
    EXPECT_EQ(text.find("kind 4097"), std::string::npos);
    std::string last = "and 4 more messages of other kinds\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

} // namespace
