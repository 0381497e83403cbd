// What an input looks like to the exact decoding when the reader of the form
// asked for refuses it or reads it as binary: the forms the generator
// writes, each recognised, and the near misses that are none of them.

#include <string>

#include <gtest/gtest.h>

#include "vellorydecode.h"

namespace {

imagelook lookof(const std::string &s, bool wholeline)
{
    return looksof(reinterpret_cast<const unsigned char *>(s.data()), s.size(), wholeline);
}

struct Lookcase {
    const char *what;
    std::string bytes;
    imagelook look;
};

TEST(imageform, looks)
{
    const Lookcase cases[] = {
        {"a hex line", "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\n", LOOKSHEX},
        {"a hex line, CR LF, lower case, one digit", "ff f ff ff ff df ff df ff bf ff e1 23 63 4c 25\r\n", LOOKSHEX},
        {"a hex line and more lines", "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\nFF", LOOKSHEX},
        {"fifteen numbers", "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C\n", LOOKSNONE},
        {"a number of three digits", "FFF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\n", LOOKSNONE},
        {"an S0 record", "S00D000076656C6C6F727967656EAB\n", LOOKSSREC},
        {"an S1 record", "S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F\r\n", LOOKSSREC},
        {"an S-record of its count alone", "S503\n", LOOKSSREC},
        {"an S-record cut short", "S50\n", LOOKSNONE},
        {"no S-record: a blank in it", "S113 0000\n", LOOKSNONE},
        {"lower case s", "s1130000FF\n", LOOKSNONE},
        {"an Intel HEX data record", ":10000000FFFFFFFFFFDFFFDFFFBFFFE123634C2578\r\n", LOOKSINTEL},
        {"the Intel HEX end record", ":00000001FF", LOOKSINTEL},
        {"an Intel HEX record cut short", ":0000\n", LOOKSNONE},
        {"a blank record", std::string(16, '\xFF'), LOOKSBINARY},
        {"a zero byte after text", std::string("S1130000", 8) + std::string(1, '\0'), LOOKSBINARY},
        {"a comment line", "# a comment\n", LOOKSNONE},
        {"an empty line", "\n", LOOKSNONE},
    };
    for (const Lookcase &c : cases)
        EXPECT_EQ(lookof(c.bytes, false), c.look) << c.what;
}

TEST(imageform, prefix)
{
    // The look of the first n bytes reads none after them.
    const std::string s = "S1130000FFA";
    EXPECT_EQ(looksof(reinterpret_cast<const unsigned char *>(s.data()), 10, false), LOOKSSREC);
    const std::string h = "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25 FF";
    EXPECT_EQ(looksof(reinterpret_cast<const unsigned char *>(h.data()), 47, false), LOOKSHEX);
}

TEST(imageform, zeroline)
{
    // fgets gives no length: a line that ends at once held a zero byte.
    EXPECT_EQ(lookof("", true), LOOKSBINARY);
    EXPECT_EQ(lookof("", false), LOOKSNONE);
}

TEST(imageform, names)
{
    EXPECT_STREQ(lookname(LOOKSBINARY), "a binary image, which -b reads");
    EXPECT_STREQ(lookname(LOOKSHEX), "hex lines, which -h reads");
    EXPECT_STREQ(lookname(LOOKSSREC), "S-records, which -s reads");
    EXPECT_STREQ(lookname(LOOKSINTEL), "Intel HEX, which -i reads");
}

} // namespace
