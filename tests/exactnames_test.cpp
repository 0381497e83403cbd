// The exact decoding's naming of what differs: for each field of the
// record, a record and the record its text gives again that differ in that
// field alone, and the one line that names it; the same record twice names
// nothing.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "exact.h"
#include "testdecoder.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Turns pairs of hex strings into records, hands each pair to warnfields and checks the exact text
// left in the decoder's err. Each row of the table goes through named, which parses both strings,
// sets up a Testdecoder of its own and returns the collected text, so no row sees what another
// left. The test asks three things of a row: the expected line for the differing pair, and silence
// when either record is set against itself. The band travels with the row, because the same bits
// are named differently by band.
void parse(const char *text, Record r)
{
    const char *p = text;
    for (int i = 0; i < RECORDSIZE; i++) {
        char *end = nullptr;
        // strtoul skips the blank before a pair, and base 16 takes "7E" as 126 without a prefix. A
        // string with fewer than RECORDSIZE pairs does not fail here: at its end strtoul converts
        // nothing, gives 0 and leaves end at p, so the remaining bytes become 0.
        r[i] = static_cast<unsigned char>(strtoul(p, &end, 16));
        p = end;
    }
}

// held stands for the image's record and given for the one the text gives again. The order
// matters: swapped, the two values would change places in the line.
std::string named(band b, const char *held, const char *given)
{
    Record r;
    Record again;
    // The bytes parse stores have to reach this function's records, which works with Record as a
    // plain array, passed as a pointer to its first byte. A type that is copied on the call would
    // leave r and again unset.
    parse(held, r);
    parse(given, again);
    Testdecoder t;
    // The mode number 7 is fixed here and comes back as the "mode 7: " the test puts before each
    // expected line; change both together.
    warnfields(t.d, 7, b, r, again);
    return t.err;
}

// A high band record of 146.52 MHz, and one of the low band at 42.0 MHz.
constexpr const char *high = "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25";
// Byte 8 is FC here, the reference code the "reffreq 4166" row names as 6250, where the high band
// record has FF, named 5000.
constexpr const char *low = "FF FF FF FF FF DF FF DF FC BF FF 7A 53 0C 03 CA";

struct Namecase {
    const char *name;
    // Decides how the two lowest bits of byte 11 are read. In the low band 7A against 7B is
    // rxextender yes against no; in the high band E1 against E3 is rx prescaler code 1 against 3.
    band b;
    const char *held;
    const char *given;
    const char *line;       // after "mode 7: "
};

// A row should change the bits of one field only, or more than one line could come out. In
// "txfreq" the last byte goes from 25 to 35: its high nibble is the low part of the tx a, so a 2
// becomes 3 and 146.52 becomes 147.48, while the low nibble, part of the rx a, stays 5. Rows whose
// line depends on another field carry that field in both records: "rxfreq without a reference
// frequency" has FD in byte 8 on both sides, and so its line ends without a frequency in brackets.
const Namecase namecases[] = {
    {"scan list", HIGHBAND, "7E FF FF FE FF DF FF DF FF BF FF E1 23 63 4C 25", high,
     "npscanlist: the image holds modes 1 8 32, the text gives no scan list"},
    {"tx DPL against none", HIGHBAND, "FF FF FF FF 9B F9 FF DF FF BF FF E1 23 63 4C 25", high,
     "tx squelch code: the image holds DPL 023 inverted, extra bits 1, the text gives no code"},
    {"tx none with stray bytes", HIGHBAND, "FF FF FF FF 12 C5 FF DF FF BF FF E1 23 63 4C 25", high,
     "tx squelch code: the image holds no code, with the bytes 12 45, the text gives no code"},
    {"tx PL count, bit 5 clear", HIGHBAND, "FF FF FF FF F1 98 FF DF FF BF FF E1 23 63 4C 25",
     "FF FF FF FF F1 B8 FF DF FF BF FF E1 23 63 4C 25",
     "tx squelch code: the image holds PL count 1806, byte 5 bit 5 clear, the text gives PL count 1806"},
    {"rx PL count", HIGHBAND, "FF FF FF FF FF DF 1B A8 FF BF FF E1 23 63 4C 25", high,
     "rx squelch code: the image holds PL count 6116, the text gives no code"},
    {"rx PL against DPL", HIGHBAND, "FF FF FF FF FF DF 1B A8 FF BF FF E1 23 63 4C 25",
     "FF FF FF FF FF DF 1B F9 FF BF FF E1 23 63 4C 25",
     "rx squelch code: the image holds PL count 6116, the text gives DPL 023, extra bits 1"},
    {"txmpl", HIGHBAND, "FF FF FF FF F1 38 FF DF FF BF FF E1 23 63 4C 25",
     "FF FF FF FF F1 B8 FF DF FF BF FF E1 23 63 4C 25", "txmpl: the image holds yes, the text gives no"},
    {"rxmpl", HIGHBAND, "FF FF FF FF FF DF 1B 28 FF BF FF E1 23 63 4C 25",
     "FF FF FF FF FF DF 1B A8 FF BF FF E1 23 63 4C 25", "rxmpl: the image holds yes, the text gives no"},
    {"timeout", HIGHBAND, "FF FF FF FF FF DF FF DF 07 BF FF E1 23 63 4C 25", high,
     "timeout: the image holds 465 seconds, the text gives 0 seconds"},
    {"txpower", HIGHBAND, "FF FF FF FF FF DF FF DF FB BF FF E1 23 63 4C 25", high,
     "txpower: the image holds low, the text gives high"},
    {"reffreq code 1", HIGHBAND, "FF FF FF FF FF DF FF DF FD BF FF E1 23 63 4C 25", high,
     "reffreq: the image holds code 1, which only greffreq gives, the text gives 5000"},
    {"reffreq 4166", HIGHBAND, "FF FF FF FF FF DF FF DF FE BF FF E1 23 63 4C 25",
     "FF FF FF FF FF DF FF DF FC BF FF E1 23 63 4C 25",
     "reffreq: the image holds 4166, the text gives 6250"},
    {"scantype", HIGHBAND, "FF FF FF FF FF DF FF DF FF 3F FF E1 23 63 4C 25", high,
     "scantype: the image holds dblpri, the text gives none"},
    {"tbscan", HIGHBAND, "FF FF FF FF FF DF FF DF FF 9F FF E1 23 63 4C 25", high,
     "tbscan: the image holds yes, the text gives no"},
    {"p2scanmode", HIGHBAND, "FF FF FF FF FF DF FF DF FF A4 FF E1 23 63 4C 25", high,
     "p2scanmode: the image holds 5, the text gives 32"},
    {"npscansource", HIGHBAND, "FF FF FF FF FF DF FF DF FF BF 7F E1 23 63 4C 25", high,
     "npscansource: the image holds selectable, the text gives fixed"},
    {"squelchtype code 2", HIGHBAND, "FF FF FF FF FF DF FF DF FF BF DF E1 23 63 4C 25", high,
     "squelchtype: the image holds code 2, which no squelchtype statement gives, the text gives stdstd"},
    {"squelchtype andor", HIGHBAND, "FF FF FF FF FF DF FF DF FF BF 9F E1 23 63 4C 25",
     "FF FF FF FF FF DF FF DF FF BF BF E1 23 63 4C 25",
     "squelchtype: the image holds andor, the text gives andstd"},
    {"p1scanmode", HIGHBAND, "FF FF FF FF FF DF FF DF FF BF E0 E1 23 63 4C 25", high,
     "p1scanmode: the image holds 1, the text gives 32"},
    {"tx VCO range", HIGHBAND, "FF FF FF FF FF DF FF DF FF BF FF 61 23 63 4C 25", high,
     "tx VCO range: the image holds VCO range 1, the text gives VCO range 3"},
    {"rx VCO range", HIGHBAND, "FF FF FF FF FF DF FF DF FF BF FF E9 23 63 4C 25", high,
     "rx VCO range: the image holds VCO range 2, the text gives VCO range 0"},
    {"txfreq", HIGHBAND, "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 35", high,
     "txfreq: the image holds a 3, b 153, prescaler code 2 (147.48), the text gives a 2, b 153, prescaler code 2 "
     "(146.52)"},
    {"rxfreq", HIGHBAND, "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 24", high,
     "rxfreq: the image holds a 4, b 207, prescaler code 1 (145.56), the text gives a 5, b 207, prescaler code 1 "
     "(146.52)"},
    {"rxfreq without a reference frequency", HIGHBAND, "FF FF FF FF FF DF FF DF FD BF FF E1 23 63 4C 24",
     "FF FF FF FF FF DF FF DF FD BF FF E1 23 63 4C 25",
     "rxfreq: the image holds a 4, b 207, prescaler code 1, the text gives a 5, b 207, prescaler code 1"},
    {"no txfreq", HIGHBAND, "FF FF FF FF FF DF FF DF FF BF FF F1 F3 F3 FC F5", "FF FF FF FF FF DF FF DF FF BF FF E1 23 F3 FC F5",
     "txfreq: the image holds no frequency, the text gives a 63, b 191, prescaler code 2 (240.99)"},
    {"low band rxfreq, no prescaler", LOWBAND, "FF FF FF FF FF DF FF DF FC BF FF 7A 53 0C 03 CB", low,
     "rxfreq: the image holds a 59, b 240 (42.4), the text gives a 58, b 240 (42.0)"},
    {"low band txfreq below 0 Hz", LOWBAND, "FF FF FF FF FF DF FF DF FC BF FF 7A A3 0C 03 CA", low,
     "txfreq: the image holds a 12, b 640, prescaler code 3 (-84000000 Hz), the text gives a 12, b 320, prescaler "
     "code 3 (42.0)"},
    {"low band rxextender", LOWBAND, "FF FF FF FF FF DF FF DF FC BF FF 7B 53 0C 03 CA", low,
     "rxextender: the image holds no, the text gives yes"},
    {"low band rxextender code 0", LOWBAND, "FF FF FF FF FF DF FF DF FC BF FF 78 53 0C 03 CA", low,
     "rxextender: the image holds code 0, which no rxextender statement gives, the text gives yes"},
    {"outside the low band the same bits are the prescaler's", HIGHBAND,
     "FF FF FF FF FF DF FF DF FF BF FF E3 23 63 4C 25", high,
     "rxfreq: the image holds a 5, b 207, prescaler code 3 (146.525), the text gives a 5, b 207, prescaler code 1 "
     "(146.52)"},
};

TEST(exactnames, eachfieldanditsline)
{
    for (const Namecase &c : namecases) {
        SCOPED_TRACE(c.name);
        // The whole text is compared, line end included, so a second line for another field fails
        // the row as much as a wrong word does.
        EXPECT_EQ(named(c.b, c.held, c.given), std::string("mode 7: ") + c.line + "\n");
        // The same record twice: nothing to name.
        EXPECT_EQ(named(c.b, c.held, c.held), "");
        // Given is not the same for every row, so it gets its own check. Together with the one
        // above it shows that a difference brings out a line, not an odd value: squelchtype code 2
        // on both sides stays silent.
        EXPECT_EQ(named(c.b, c.given, c.given), "");
    }
}

} // namespace
