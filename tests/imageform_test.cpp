// The form an input seems to be in, which the decoder names when the reader
// of the form asked for refuses it or reads it as binary: the forms the
// generator writes, each recognised, and the near misses that are none of
// them.

#include <string>

#include <gtest/gtest.h>

#include "image.h"

namespace {

imageform lookof(const std::string &s, bool wholeline)
{
    return guessform(reinterpret_cast<const unsigned char *>(s.data()), s.size(), wholeline);
}

struct Lookcase {
    const char *what;
    std::string bytes;
    imageform look;
};

TEST(imageform, looks)
{
    const Lookcase cases[] = {
        {"a hex line", "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\n", IMAGEHEX},
        {"a hex line, CR LF, lower case, one digit", "ff f ff ff ff df ff df ff bf ff e1 23 63 4c 25\r\n", IMAGEHEX},
        {"a hex line and more lines", "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\nFF", IMAGEHEX},
        {"fifteen numbers", "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C\n", IMAGENONE},
        {"a number of three digits", "FFF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25\n", IMAGENONE},
        {"an S0 record", "S00D000076656C6C6F727967656EAB\n", IMAGESREC},
        {"an S1 record", "S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F\r\n", IMAGESREC},
        {"an S-record of its count alone", "S503\n", IMAGESREC},
        {"an S-record cut short", "S50\n", IMAGENONE},
        {"no S-record: a blank in it", "S113 0000\n", IMAGENONE},
        {"lower case s", "s1130000FF\n", IMAGENONE},
        {"an Intel HEX data record", ":10000000FFFFFFFFFFDFFFDFFFBFFFE123634C2578\r\n", IMAGEINTEL},
        {"the Intel HEX end record", ":00000001FF", IMAGEINTEL},
        {"an Intel HEX record cut short", ":0000\n", IMAGENONE},
        {"a blank record", std::string(16, '\xFF'), IMAGEBINARY},
        {"a zero byte after text", std::string("S1130000", 8) + std::string(1, '\0'), IMAGEBINARY},
        {"a comment line", "# a comment\n", IMAGENONE},
        {"an empty line", "\n", IMAGENONE},
    };
    for (const Lookcase &c : cases)
        EXPECT_EQ(lookof(c.bytes, false), c.look) << c.what;
}

TEST(imageform, prefix)
{
    // The look of the first n bytes reads none after them.
    const std::string s = "S1130000FFA";
    EXPECT_EQ(guessform(reinterpret_cast<const unsigned char *>(s.data()), 10, false), IMAGESREC);
    const std::string h = "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25 FF";
    EXPECT_EQ(guessform(reinterpret_cast<const unsigned char *>(h.data()), 47, false), IMAGEHEX);
}

TEST(imageform, zeroline)
{
    // A line that a reader ended at once held a zero byte.
    EXPECT_EQ(lookof("", true), IMAGEBINARY);
    EXPECT_EQ(lookof("", false), IMAGENONE);
}

} // namespace
