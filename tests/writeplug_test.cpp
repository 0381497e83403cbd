/*
 * Checks the images writeplug makes from a Gen's mode table: 16 bytes a mode, as raw binary,
 * spaced hex, Motorola S-records or Intel hex records. The tests set gnmodes and fill gmodedef,
 * mostly through define146, then render through image and cut text formats up with lines. The
 * expected strings are built from the shared constants for a blank record and for a mode at 146.52
 * MHz, so a change to the encoding shows in several tests at once. The last test checks how
 * chipbytes turns a -p argument into a byte count or an error code.
 */
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gentest.h"

namespace {

const std::string blankhex = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
// Parentheses are needed here: braces would pick the constructor that takes a list of characters,
// not sixteen copies of one.
const std::string blankbin(16, '\xFF');
const std::string s0 = "S00D000076656C6C6F727967656EAB";
const std::string s9 = "S9030000FC";

// The record of a mode at 146.52 MHz with every other field at its default.
const std::string rechex = "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25";
const std::string recbin = "\xFF\xFF\xFF\xFF\xFF\xDF\xFF\xDF\xFF\xBF\xFF\xE1\x23\x63\x4C\x25";

std::string image(Gen &g, int outfmt)
{
    std::string s;
    writeplug(g, outfmt, s);
    return s;
}

// Splits at newlines and drops them. Empty text gives no lines and passes the check; text after
// the last newline fails it and is left out of the result.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> v;
    size_t start = 0;
    size_t nl;
    while ((nl = text.find('\n', start)) != std::string::npos) {
        v.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    EXPECT_EQ(start, text.size()) << "text does not end with a newline";
    return v;
}

// Mode numbers count from 1 and the table from 0, so mode 5 is gmodedef[4].
void define146(Gen &g, int modenumber)
{
    Modestruct &m = g.gmodedef[modenumber - 1];
    m.defined = 1;
    m.txfreq = 146.52;
    m.rxfreq = 146.52;
}

// Blank images of every size, the size capped at the table's 256 entries;
// the S5 line counts the records written.
TEST(writeplug, blankimages)
{
    struct {
        int nmodes;
        int records;
        // The last data record, at address 16 * (records - 1): 32 records end at 01F0, 256 at
        // 0FF0. It is null where there are no data records.
        const char *lasts1;
        const char *s5;
    } cases[] = {
        {0, 0, nullptr, "S5030000FC"},
        {1, 1, "S1130000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFC", "S5030001FB"},
        {32, 32, "S11301F0FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0B", "S5030020DC"},
        {256, 256, "S1130FF0FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFD", "S5030100FB"},
        {257, 256, "S1130FF0FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFD", "S5030100FB"},
        {INT_MAX, 256, "S1130FF0FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFD", "S5030100FB"},
        {-3, 0, nullptr, "S5030000FC"},
        {INT_MIN, 0, nullptr, "S5030000FC"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.nmodes);
        Genrun run;
        Gen &g = run.g();
        g.gnmodes = c.nmodes;
        auto n = static_cast<size_t>(c.records);

        std::string bin = image(g, 1);
        EXPECT_EQ(bin.size(), 16 * n);
        EXPECT_EQ(bin.find_first_not_of('\xFF'), std::string::npos);

        std::vector<std::string> hex = lines(image(g, 2));
        EXPECT_EQ(hex, std::vector<std::string>(n, blankhex));

        std::vector<std::string> srec = lines(image(g, 3));
        // One S0 header, n data records, the S5 count and the S9 end, so srec[n] is the last data
        // record. The assertion must come before the indexing below.
        ASSERT_EQ(srec.size(), n + 3);
        EXPECT_EQ(srec.front(), s0);
        if (c.lasts1) {
            EXPECT_EQ(srec[n], c.lasts1);
        }
        EXPECT_EQ(srec[n + 1], c.s5);
        EXPECT_EQ(srec.back(), s9);
    }
}

TEST(writeplug, blanksrecordsataddresses)
{
    Genrun run;
    Gen &g = run.g();
    std::vector<std::string> srec = lines(image(g, 3));
    ASSERT_EQ(srec.size(), 35u);
    EXPECT_EQ(srec[1], "S1130000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFC");
    EXPECT_EQ(srec[2], "S1130010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEC");
    for (size_t i = 1; i <= 32; i++) {
        char address[9];
        std::snprintf(address, sizeof address, "S113%04zX", 16 * (i - 1));
        // S1 and the count take 4 characters, the address 4, the 16 data bytes 32 and the checksum
        // 2. The count 13 is hex for 19 bytes: address, data and checksum.
        EXPECT_EQ(srec[i].size(), 42u);
        EXPECT_EQ(srec[i].substr(0, 8), address);
    }
}

// Modes 1 and 3 defined, 2 and 4 not; mode 5 is defined but beyond the image.
TEST(writeplug, definedandundefinedmodes)
{
    Genrun run;
    Gen &g = run.g();
    g.gnmodes = 4;
    define146(g, 1);
    define146(g, 3);
    define146(g, 5);
    g.gmodedef[4].txdplflag = 1;     // code 0: the encoder would clear the flag

    EXPECT_EQ(image(g, 1), recbin + blankbin + recbin + blankbin);
    EXPECT_EQ(image(g, 2), rechex + "\n" + blankhex + "\n" + rechex + "\n" + blankhex + "\n");
    EXPECT_EQ(lines(image(g, 3)), (std::vector<std::string>{
                                   s0,
                                   "S1130000FFFFFFFFFFDFFFDFFFBFFFE123634C259F",
                                   "S1130010FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEC",
                                   "S1130020FFFFFFFFFFDFFFDFFFBFFFE123634C257F",
                                   "S1130030FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFCC",
                                   "S5030004F8",
                                   s9,
                               }));
    // The flag still being set shows that no image encoded mode 5.
    EXPECT_EQ(g.gmodedef[4].txdplflag, 1);
}

// Scan list bytes 0A 0D 1A: line feed, carriage return and end of file
// characters all reach the binary image as they are.
TEST(writeplug, binarybytesuntranslated)
{
    Genrun run;
    Gen &g = run.g();
    g.gnmodes = 2;
    define146(g, 1);
    // Each listed mode clears its bit, mode 1 being the top bit of the first byte: 1, 2, 3, 4, 6
    // and 8 leave 00001010, which is 0A.
    const int list[] = {1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 15, 17, 18, 19, 22, 24};
    Modestruct &m = g.gmodedef[0];
    for (int e : list)
        m.npscanlist[m.scanlistsize++] = e;

    std::string bin = image(g, 1);
    EXPECT_EQ(bin, "\x0A\x0D\x1A" + recbin.substr(3) + blankbin);
    EXPECT_EQ(bin.size(), 32u);
    // Three bytes of spaced hex take 8 characters, so the rest of the record starts at 8.
    EXPECT_EQ(lines(image(g, 2)).front(), "0A 0D 1A" + rechex.substr(8));
}

TEST(writeplug, paddedtoachip)
{
    Genrun run;
    Gen &g = run.g();
    g.gnmodes = 2;
    std::string f;
    // The last argument counts records, not bytes: 4096 of 16 bytes fill 65536, and the end record
    // makes 4097 lines.
    writeplug(g, IMAGEINTEL, f, 4096);
    std::vector<std::string> l = lines(f);
    ASSERT_EQ(l.size(), 4097u);
    EXPECT_EQ(l[4095], ":10FFF000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11");
    EXPECT_EQ(l[4096], ":00000001FF");
    // Fewer records than the image holds pad nothing and cut nothing.
    f.clear();
    writeplug(g, IMAGEBINARY, f, 1);
    EXPECT_EQ(f.size(), 32u);
}

struct Chipcase {
    const char *arg;
    long bytes;
};

// A plain number must be a multiple of 16 from 16 to 65536. None of the chip names is such a
// multiple, so a name cannot be mistaken for a size. Malformed text gives CHIPNONE even when its
// digits are also too large, as the last case shows.
const Chipcase chipcases[] = {
    {"2716", 2048}, {"2732", 4096}, {"2764", 8192}, {"27128", 16384}, {"27256", 32768}, {"27512", 65536},
    {"16", 16}, {"0016", 16}, {"65536", 65536}, {"2048", 2048}, {"65520", 65520},
    {"27C512", CHIPNONE}, {"", CHIPNONE}, {"0", CHIPNONE}, {"-16", CHIPNONE}, {"+16", CHIPNONE},
    {" 16", CHIPNONE}, {"16 ", CHIPNONE}, {"0x10", CHIPNONE}, {"16k", CHIPNONE},
    {"8", CHIPODD}, {"2717", CHIPODD}, {"65535", CHIPODD},
    {"65552", CHIPHUGE}, {"99999999999999999999999", CHIPHUGE}, {"99999999999999999999999x", CHIPNONE},
};

TEST(writeplug, chipbytes)
{
    for (const Chipcase &c : chipcases)
        EXPECT_EQ(chipbytes(c.arg), c.bytes) << "-p " << c.arg;
}

} // namespace
