// The CSV reader of -c: the rows and fields it reads from a text, and the
// physical line each row begins on.

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "csv.h"

namespace {

// The rows of data: "line: field|field|..." each; after the line "!" for
// a row cut short, " nulN" for a NUL byte first in field N, " quoteL.N" for a
// quotation mark that opens on line L in field N and never closes. The
// header is the first row: # begins a row after it.
std::vector<std::string> rowsof(const std::string &data)
{
    std::vector<std::string> rows;
    Inbytes f{data, 0, 0};
    Csvreader r{};
    static Csvrow row;
    while (readcsvrow(f, &r, &row)) {
        r.body = true;
        std::string s = std::to_string(row.line) + (row.toolong ? "!" : "");
        if (row.nulfield >= 0)
            s += " nul" + std::to_string(row.nulfield);
        if (row.openquote != 0)
            s += " quote" + std::to_string(row.openquote) + "." + std::to_string(row.quotefield);
        s += ":";
        for (int i = 0; i < row.nfields; i++)
            s += (i ? "|" : " ") + std::string(row.field[i]);
        rows.push_back(s);
        if (rows.size() > 100)
            break;
    }
    return rows;
}

struct Csvcase {
    const char *name;
    std::string data;
    std::vector<std::string> rows;
};

const Csvcase csvcases[] = {
    {"plain", "a,b,c\n1,2,3\n", {"1: a|b|c", "2: 1|2|3"}},
    {"noeol", "a,b\n1,2", {"1: a|b", "2: 1|2"}},
    {"crlf", "a,b\r\n1,2\r\n", {"1: a|b", "2: 1|2"}},
    {"cronly", "Location,Name\r1,A\r2,B\r", {"1: Location|Name", "2: 1|A", "3: 2|B"}},
    {"crthenlf", "a\r\nb\rc\n\rd", {"1: a", "2: b", "3: c", "5: d"}},
    {"bom", "\xEF\xBB\xBFLocation,Name\n", {"1: Location|Name"}},
    {"bomonly", "\xEF\xBB\xBF", {}},
    {"notabom", "\xEF\xBBx,y\n", {"1: \xEF\xBBx|y"}},
    {"bomlater", "a\n\xEF\xBB\xBF" "b\n", {"1: a", "2: \xEF\xBB\xBF" "b"}},
    {"quoted", "\"a,b\",\"c\"\"d\",e\n", {"1: a,b|c\"d|e"}},
    {"quotedlineend", "\"a\nb\",c\n2,3\n", {"1: a\nb|c", "3: 2|3"}},
    {"quotedcrlf", "\"a\r\nb\",c\r\n2,3\r\n", {"1: a\nb|c", "3: 2|3"}},
    {"quotedcr", "\"a\r\",\"\r\"\r\nb\n", {"1: a\n|\n", "4: b"}},
    {"emptyfields", ",,\n", {"1: ||"}},
    {"comments", "# x,y\n\n\r\n#\ra\n#\nb\n", {"5: a", "6: #", "7: b"}},
    {"hashrowafterheader", "Name,Frequency\nCalling,146.52\n#2 club,146.94\n",
     {"1: Name|Frequency", "2: Calling|146.52", "3: #2 club|146.94"}},
    {"nul", std::string("a,b\n1,A\0B,C\0\n", 13), {"1: a|b", "2 nul1: 1|A|C"}},
    {"nulquoted", std::string("\"\0\"\n", 4), {"1 nul0: "}},
    {"openquote", "1,\"Calling,146.52\n2,B\n3,C\n", {"1 quote1.1: 1|Calling,146.52\n2,B\n3,C\n"}},
    {"openquotelater", "\"a\nb\",\"c\rd", {"1 quote2.1: a\nb|c\nd"}},
    {"hashinfield", "a,#b\n", {"1: a|#b"}},
    {"unclosed", "\"a,b\n", {"1 quote1.0: a,b\n"}},
    {"toomanyfields", std::string(70, ',') + "\nx\n", {}},
};

class csvrows : public testing::TestWithParam<Csvcase> {};

TEST_P(csvrows, readasaspreadsheetwritesthem)
{
    const Csvcase &c = GetParam();
    std::vector<std::string> got = rowsof(c.data);
    if (std::string(c.name) == "toomanyfields") {
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].substr(0, 3), "1!:");
        EXPECT_EQ(got[1], "2: x");
        return;
    }
    EXPECT_EQ(got, c.rows);
}

INSTANTIATE_TEST_SUITE_P(readcsvrow, csvrows, testing::ValuesIn(csvcases),
                         [](const testing::TestParamInfo<Csvcase> &i) { return i.param.name; });

TEST(readcsvrow, arowfillsitsbufferexactly)
{
    // A field and its terminating zero fill the 4096 bytes; one more
    // character does not fit.
    std::vector<std::string> got = rowsof(std::string(4095, 'x') + "\n" + std::string(4096, 'y') + "\n");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "1: " + std::string(4095, 'x'));
    EXPECT_EQ(got[1].substr(0, 3), "2!:");
}

TEST(readcsvrow, arowofsixtyfourfieldsisreadwhole)
{
    // 64 fields fit, as the refusal of a longer row says; a 65th does not.
    std::vector<std::string> got = rowsof(std::string(63, ',') + "x\n" + std::string(64, ',') + "y\n");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "1: " + std::string(63, '|') + "x");
    EXPECT_EQ(got[1].substr(0, 3), "2!:");
}

TEST(readcsvrow, alongrowiscutandthenextreadwhole)
{
    std::string data = std::string(5000, 'x') + ",y\n1,2\n";
    std::vector<std::string> got = rowsof(data);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].substr(0, 3), "1!:");
    EXPECT_EQ(got[1], "2: 1|2");
}

// What csvfield writes, readcsvrow reads back as the same fields: any
// bytes but NUL and CR (a quoted CR LF reads as the LF it stands for),
// separators, quotation marks and blanks at the ends among them.
TEST(csvfield, readsbackasthesamefields)
{
    std::mt19937 rnd(1146u);
    const char alphabet[] = "ab ,\"\n#\t\xE2\x82\xAC";
    for (int i = 0; i < 3000; i++) {
        std::vector<std::string> fields(1 + rnd() % 5);
        std::string line;
        for (std::size_t k = 0; k < fields.size(); k++) {
            for (unsigned n = rnd() % 8; n > 0; n--)
                fields[k] += alphabet[rnd() % (sizeof alphabet - 1)];
            if (k > 0)
                line += ',';
            csvfield(line, fields[k].c_str());
        }
        // A first field that reads as a comment or an empty line is no row.
        std::string data = "x," + line + "\n";
        Inbytes in{data, 0, 0};
        Csvreader r{};
        Csvrow row;
        ASSERT_EQ(readcsvrow(in, &r, &row), 1) << data;
        ASSERT_EQ(row.nfields, static_cast<int>(fields.size()) + 1) << data;
        for (std::size_t k = 0; k < fields.size(); k++)
            ASSERT_EQ(std::string(row.field[k + 1]), fields[k]) << data;
    }
}

} // namespace
