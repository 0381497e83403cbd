// decode: one record and a radio type in, the statements of a mode block out.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vellory.h"
#include "vellorydecode.h"

namespace {

// One row of the table below: the record is decoded for the given radio type and the whole text
// must equal the expected lines. The comparison is exact, so a statement absent from a row is also
// a check that decode leaves it out.
struct Decodecase {
    // Becomes the last part of the gtest test name, so it must be unique in the table and hold
    // only letters and digits, with no blanks or dashes.
    const char *name;
    // A row with fewer than 16 pairs is not refused: decodetext fills the missing bytes with 00,
    // which decode then reads as settings. Count the pairs when adding a row.
    const char *record;     // 16 bytes as hex pairs, byte 0 first
    // 1 is the low band, 2 the high band, 3 UHF range 1, 4 UHF ranges 2-5 and 5 the 800 band. With
    // the invalid type 0 the common statements still print, but no frequencies.
    unsigned radio;
    // A frequency that is null in the record has no line. Row txnullonly has F in the high half of
    // bytes 12-15 and keeps only rxfreq; rxnullonly has F in the low half and keeps only txfreq.
    const char *lines;      // expected lines, '|' standing for the leading tab
};

// Turns each '|' into a tab and copies the rest, newlines included. An expected text can therefore
// not hold a literal '|'.
std::string expand(const char *lines)
{
    std::string s;
    for (const char *p = lines; *p != '\0'; p++)
        s += *p == '|' ? '\t' : *p;
    return s;
}

// Builds the binary record from its hex pairs and returns the statements decode puts into an empty
// string, with no header lines. This exercises the record decoder directly, without the option and
// input handling that vellory::decode adds.
std::string decodetext(const char *record, unsigned rtype)
{
    unsigned char binbuf[RECORDSIZE];
    std::istringstream hex(record);
    // The pairs are read through an unsigned because extracting into an unsigned char would take a
    // single character, '2' of "23", and not the number 0x23.
    for (unsigned char &b : binbuf) {
        // Reset for each byte, so that once the text has run out the remaining bytes are 0 and not
        // a copy of the last pair.
        unsigned v = 0;
        hex >> std::hex >> v;
        b = static_cast<unsigned char>(v);
    }
    std::string s;
    decode(s, rtype, binbuf);
    return s;
}

// Every line of a record whose squelch, timer and scan bytes hold the
// generator's defaults (bytes 0-10 FF FF FF FF FF DF FF DF FF BF FF).
#define DEFAULTHEAD                                                                   \
    "|txdpl no;\n|txpl no;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n"          \
    "|timeout 0;\n|txpower high;\n|reffreq 5000;\n|scantype none;\n|tbscan no;\n"     \
    "|npscansource fixed;\n|squelchtype stdstd;\n"
// The same with reference code 0 (byte 8 FC), as in the band examples.
#define BANDHEAD                                                                      \
    "|txdpl no;\n|txpl no;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n"          \
    "|timeout 0;\n|txpower high;\n|reffreq 6250;\n|scantype none;\n|tbscan no;\n"     \
    "|npscansource fixed;\n|squelchtype stdstd;\n"
// What the worked record must print ahead of its frequencies. Byte 0 is BF, with only bit 6 clear,
// so the scan list is mode 2 alone. Byte 8 is DF: its top five bits are 11011, inverted 00100 or
// 4, and 4 x 15 gives timeout 60; bit 2 set is high power and the low bits 11 are reference 5000.
// There is no txdpl line because the transmit code is a tone.
#define WORKEDHEAD                                                                    \
    "|npscanlist 2;\n|txpl 100.0;\n|txmpl yes;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n"  \
    "|timeout 60;\n|txpower high;\n|reffreq 5000;\n|scantype none;\n|tbscan no;\n"    \
    "|npscansource selectable;\n|squelchtype stdstd;\n"
// A blank record differs from one of defaults. Its squelch bytes are FF FF where the defaults hold
// FF DF, so they read as DPL code 000 and not as no code, and the top bits 11 of byte 9 give
// nonpri where BF gives none. All frequency bits are set, so no frequency lines follow.
#define BLANKLINES                                                                    \
    "|txdpl 000;\n|txmpl no;\n|rxdpl 000;\n|rxmpl no;\n|timeout 0;\n|txpower high;\n" \
    "|reffreq 5000;\n|scantype nonpri;\n|tbscan no;\n|npscansource fixed;\n"          \
    "|squelchtype stdstd;\n"

// The worked record is repeated for each radio type to show how the band changes the frequencies.
// With 146.52 sent, the receive side stands for 146.52 + 53.9 = 200.42 MHz: types 2 and 3 print it
// less 53.9, 146.52, and type 4 plus 53.9, 254.32. Type 5 doubles both, giving 293.04 and 400.84 +
// 53.9 = 454.74. The same offset explains the -53.9000 of a record whose count or reference step
// is 0. Widths matter too: short values are padded with blanks, as in the two before 0.0000.
const Decodecase decodecases[] = {
    {"workedhighband", "BF FF FF FF F1 38 FF DF DF A0 60 21 23 63 4C 25", 2,
     WORKEDHEAD "|txfreq 146.5200;\n|rxfreq 146.5200;\n"},
    {"workeduhf1", "BF FF FF FF F1 38 FF DF DF A0 60 21 23 63 4C 25", 3,
     WORKEDHEAD "|txfreq 146.5200;\n|rxfreq 146.5200;\n"},
    {"workeduhf25", "BF FF FF FF F1 38 FF DF DF A0 60 21 23 63 4C 25", 4,
     WORKEDHEAD "|txfreq 146.5200;\n|rxfreq 254.3200;\n"},
    {"worked800", "BF FF FF FF F1 38 FF DF DF A0 60 21 23 63 4C 25", 5,
     WORKEDHEAD "|txfreq 293.040000;\n|rxfreq 454.740000;\n"},
    {"workedlowband", "BF FF FF FF F1 38 FF DF DF A0 60 21 23 63 4C 25", 1,
     WORKEDHEAD "|txfreq 123.9650;\n|rxfreq  -8.8950;\n"},
    {"workedinvalidradio", "BF FF FF FF F1 38 FF DF DF A0 60 21 23 63 4C 25", 0, WORKEDHEAD},

    {"blanklowband", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", 1, BLANKLINES},
    {"blankhighband", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", 2, BLANKLINES},
    {"blankuhf1", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", 3, BLANKLINES},
    {"blankuhf25", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", 4, BLANKLINES},
    {"blank800", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", 5, BLANKLINES},

    {"allzero", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 2,
     "|npscanlist 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 "
     "28 29 30 31 32;\n"
     "|txpl 907.1;\n|txmpl yes;\n|rxpl 267.8;\n|rxmpl yes;\n|timeout 465;\n|txpower low;\n"
     "|reffreq 6250;\n|scantype dblpri;\n|tbscan yes;\n|p1scanmode 1;\n|p2scanmode 1;\n"
     "|npscansource selectable;\n|squelchtype andor;\n|txfreq   0.0000;\n|rxfreq -53.9000;\n"},

    {"defaultmode", "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25", 2,
     DEFAULTHEAD "|txfreq 146.5200;\n|rxfreq 146.5200;\n"},
    {"lowbandexample", "FF FF FF FF FF DF FF DF FC BF FF 7A 53 0C 03 CA", 1,
     BANDHEAD "|txfreq  42.0000;\n|rxfreq  42.0000;\n|rxextender yes;\n"},
    {"uhf25example", "FF FF FF FF FF DF FF DF FC BF FF 62 55 84 EC 4B", 4,
     BANDHEAD "|txfreq 462.5625;\n|rxfreq 467.5625;\n"},
    {"band800example", "FF FF FF FF FF DF FF DF FC BF FF 31 54 2E C1 A9", 5,
     BANDHEAD "|txfreq 806.012500;\n|rxfreq 851.012500;\n"},

    // Scan list bits: byte 0 bit 7 is mode 1, byte 3 bit 0 mode 32.
    {"scanlist", "7E FF 7F FE FF DF FF DF FF BF FF FF FF FF FF FF", 2,
     "|npscanlist 1 8 17 32;\n" DEFAULTHEAD},

    {"txdpl023", "FF FF FF FF 1B 78 FF DF FF BF FF FF FF FF FF FF", 2,
     "|txdpl 023;\n|txmpl yes;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n|timeout 0;\n"
     "|txpower high;\n|reffreq 5000;\n|scantype none;\n|tbscan no;\n"
     "|npscansource fixed;\n|squelchtype stdstd;\n"},
    // Inversion flag and extra bits are not read back.
    {"rxdpl023inverted", "FF FF FF FF FF DF 9B F9 FF BF FF FF FF FF FF FF", 2,
     "|txdpl no;\n|txpl no;\n|txmpl no;\n|rxdpl 023;\n|rxmpl no;\n|timeout 0;\n"
     "|txpower high;\n|reffreq 5000;\n|scantype none;\n|tbscan no;\n"
     "|npscansource fixed;\n|squelchtype stdstd;\n"},
    // N = 1210 prints 66.99... as 67.0 with the blank of the width 5.
    {"txpllowtone", "FF FF FF FF 45 BB FF DF FF BF FF FF FF FF FF FF", 2,
     "|txpl  67.0;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n|timeout 0;\n"
     "|txpower high;\n|reffreq 5000;\n|scantype none;\n|tbscan no;\n"
     "|npscansource fixed;\n|squelchtype stdstd;\n"},
    // N = 4137: the generator's 229.1 comes back 0.1 Hz low.
    {"txpl2291", "FF FF FF FF D6 AF FF DF FF BF FF FF FF FF FF FF", 2,
     "|txpl 229.0;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n|timeout 0;\n"
     "|txpower high;\n|reffreq 5000;\n|scantype none;\n|tbscan no;\n"
     "|npscansource fixed;\n|squelchtype stdstd;\n"},
    // N = 13986 is 774.35...: 774.4 in double, 774.3 had it been narrowed.
    {"txplstaysdouble", "FF FF FF FF 5D 89 FF DF FF BF FF FF FF FF FF FF", 2,
     "|txpl 774.4;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n|timeout 0;\n"
     "|txpower high;\n|reffreq 5000;\n|scantype none;\n|tbscan no;\n"
     "|npscansource fixed;\n|squelchtype stdstd;\n"},
    // RX count 6116, with bit 5 of byte 7 as bit 13 of the count.
    {"rxpl100", "FF FF FF FF FF DF 1B A8 FF BF FF FF FF FF FF FF", 2,
     "|txdpl no;\n|txpl no;\n|txmpl no;\n|rxpl 100.0;\n|rxmpl no;\n|timeout 0;\n"
     "|txpower high;\n|reffreq 5000;\n|scantype none;\n|tbscan no;\n"
     "|npscansource fixed;\n|squelchtype stdstd;\n"},

    // Byte 8 5A: timer code 11, power low, reference code 2.
    {"timerpowerref4166", "FF FF FF FF FF DF FF DF 5A BF FF FF FF FF FF FF", 2,
     "|txdpl no;\n|txpl no;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n"
     "|timeout 300;\n|txpower low;\n|reffreq 4166;\n|scantype none;\n|tbscan no;\n"
     "|npscansource fixed;\n|squelchtype stdstd;\n"},
    {"sglpri", "FF FF FF FF FF DF FF DF FF 45 83 FF FF FF FF FF", 2,
     "|txdpl no;\n|txpl no;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n"
     "|timeout 0;\n|txpower high;\n|reffreq 5000;\n|scantype sglpri;\n|tbscan yes;\n"
     "|p1scanmode 4;\n|npscansource fixed;\n|squelchtype andor;\n"},
    {"dblpri", "FF FF FF FF FF DF FF DF FF 1F 2A FF FF FF FF FF", 2,
     "|txdpl no;\n|txpl no;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n"
     "|timeout 0;\n|txpower high;\n|reffreq 5000;\n|scantype dblpri;\n|tbscan yes;\n"
     "|p1scanmode 11;\n|p2scanmode 32;\n|npscansource selectable;\n|squelchtype andstd;\n"},
    {"nonprisquelchinvalid", "FF FF FF FF FF DF FF DF FF FF C0 FF FF FF FF FF", 2,
     "|txdpl no;\n|txpl no;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n"
     "|timeout 0;\n|txpower high;\n|reffreq 5000;\n|scantype nonpri;\n|tbscan no;\n"
     "|npscansource fixed;\n|squelchtype invalid;\n"},

    // rxextender follows byte 11 bit 0 in the low band only, with or without
    // frequencies.
    {"rxextenderlowband", "FF FF FF FF FF DF FF DF FF BF FF 02 FF FF FF FF", 1,
     DEFAULTHEAD "|rxextender yes;\n"},
    {"rxextenderoff", "FF FF FF FF FF DF FF DF FF BF FF 03 FF FF FF FF", 1, DEFAULTHEAD},
    {"rxextenderhighband", "FF FF FF FF FF DF FF DF FF BF FF 02 FF FF FF FF", 2, DEFAULTHEAD},
    {"rxextender800", "FF FF FF FF FF DF FF DF FF BF FF 02 FF FF FF FF", 5, DEFAULTHEAD},

    {"txnullonly", "FF FF FF FF FF DF FF DF FF BF FF E1 F3 F3 FC F5", 2,
     DEFAULTHEAD "|rxfreq 146.5200;\n"},
    {"rxnullonly", "FF FF FF FF FF DF FF DF FF BF FF E1 2F 6F 4F 2F", 2,
     DEFAULTHEAD "|txfreq 146.5200;\n"},
    {"invalidreference", "FF FF FF FF FF DF FF DF FD BF FF E1 23 63 4C 25", 2,
     "|txdpl no;\n|txpl no;\n|txmpl no;\n|rxdpl no;\n|rxpl no;\n|rxmpl no;\n"
     "|timeout 0;\n|txpower high;\n|reffreq invalid;\n|scantype none;\n|tbscan no;\n"
     "|npscansource fixed;\n|squelchtype stdstd;\n|txfreq   0.0000;\n|rxfreq -53.9000;\n"},
    // 2 x 1 281 637 500 Hz wraps past 2^31 and prints negative.
    {"band800wraps", "FF FF FF FF FF DF FF DF FC BF FF CF FF FF BF EF", 5,
     BANDHEAD "|txfreq -1731.692296;\n"},
};

// Makes each table row a test of its own, so one wrong row is reported by name and does not hide
// the others.
class decodetable : public testing::TestWithParam<Decodecase> {};

TEST_P(decodetable, printsthestatementsofthemodeblock)
{
    const Decodecase &c = GetParam();
    // The order of statements, the tabs and the semicolons count as much as the values, since the
    // two texts are compared as whole strings.
    EXPECT_EQ(decodetext(c.record, c.radio), expand(c.lines));
}

// The lambda names each test after its row; without it gtest would number them, and the numbers
// would shift whenever a row is inserted.
INSTANTIATE_TEST_SUITE_P(decode, decodetable, testing::ValuesIn(decodecases),
                         [](const testing::TestParamInfo<Decodecase> &i) { return i.param.name; });

// The header's lines as a user reads them: the input's name, the radio
// type each band option names, and the default.
struct Headercase {
    // The options as the library takes them, without a program name in front.
    std::vector<std::string> args;
    // Only the first two header lines; the third holds a time and is checked by its opening words.
    const char *lines;
};

// The wording tells a default from a choice: no band option gives "defaulted to high band", while
// -H gives "specified as high band". When several band options are given the last one wins, so -8
// -L -8 is 800. In the last row the tab and newline of the file name must come out as the two
// characters \t and \n; a real newline would end the comment line and leave "mode 1 {" as a
// statement of the description.
const Headercase headercases[] = {
    {{}, "# vellorygen input file generated by decode from standard input\n"
         "# Radio type defaulted to high band\n"},
    {{"-L"}, "# vellorygen input file generated by decode from standard input\n"
             "# Radio type was specified as low band\n"},
    {{"-H"}, "# vellorygen input file generated by decode from standard input\n"
             "# Radio type was specified as high band\n"},
    {{"-U"}, "# vellorygen input file generated by decode from standard input\n"
             "# Radio type was specified as UHF range 1\n"},
    {{"-W", "-f", "radio.hex"}, "# vellorygen input file generated by decode from radio.hex\n"
                                "# Radio type was specified as UHF ranges 2-5\n"},
    {{"-8", "-L", "-8"}, "# vellorygen input file generated by decode from standard input\n"
                         "# Radio type was specified as 800\n"},
    {{"-f", "a\tb\nmode 1 {"}, "# vellorygen input file generated by decode from a\\tb\\nmode 1 {\n"
                               "# Radio type defaulted to high band\n"},
};

// Runs the library entry on an empty image, so that the header is nearly all there is to look at
// and the input has no part in the result.
TEST(decode, theheadernamestheinputandtheradiotype)
{
    for (const Headercase &c : headercases) {
        // The names given with -f do not have to exist, because the bytes are passed in as the
        // first argument.
        vellory::Result r = vellory::decode("", c.args);
        EXPECT_EQ(r.status, 0);
        // Cuts the output to the length of the expected lines before comparing. If the output is
        // shorter, substr returns what there is and the check fails with both texts shown.
        EXPECT_EQ(r.out.substr(0, std::strlen(c.lines)), c.lines) << c.args.size();
        // The time of the decoding comes next, then the (empty) image.
        EXPECT_EQ(r.out.compare(std::strlen(c.lines), 10, "# Decoded "), 0) << r.out;
    }
}

} // namespace
