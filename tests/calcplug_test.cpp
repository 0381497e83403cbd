/*
 * Pins down how a mode becomes its 16-byte record, comparing bytes and warning texts exactly. For
 * a record test, a case starts from a mode with start-up values, may be changed by a small
 * function, and goes through encode, which runs the encoder with a sink that collects the
 * warnings. The lookups and choices beneath the record are also called directly, so that a wrong
 * byte can be traced to the step that made it. Two of the lookups are checked against lists read
 * from the test data directory. Settings are handed from call to call as values, so what a first
 * mode fixes reaches a later one only when the test passes it on.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "encoder.h"
#include "numbers.h"

namespace {

// The encoder's warnings as standard error shows them.
struct Warnings {
    // The sink appends each message line here, so several warnings from one call stay in the order
    // they were given.
    std::string text;
    // The lambda holds the address of this object. A copied or moved Warnings would have a sink
    // that still writes into the text of the old one, so the object must stay where it was made.
    Diagnostics sink{[this](const Diagnostic &d) { text += messageline(d); }};
    // Returns the collected text and leaves it empty, so one Warnings can serve several checks in
    // a row without old messages showing up again.
    std::string take() { return std::exchange(text, {}); }
};

// Gives the bytes as two-digit upper-case hex with one space between them and none at either end,
// the exact form of the expected strings. The caller must see to it that n bytes can be read from
// p.
std::string hexbytes(const unsigned char *p, int n)
{
    std::string s;
    // Exactly enough for the longer format: a space, two digits and the closing zero.
    char b[4];
    for (int i = 0; i < n; i++) {
        std::snprintf(b, sizeof b, i == 0 ? "%02X" : " %02X", p[i]);
        s += b;
    }
    return s;
}

// Frequencies are in MHz here, 146.52 for instance, while selvbits, selrefreq and firstsplits take
// hertz.
Modestruct mode(double txfreq, double rxfreq)
{
    Modestruct m;
    // This has to come before the assignments below, which replace some of the start-up values it
    // sets.
    initmode(&m);
    m.defined = 1;
    m.txfreq = txfreq;
    m.rxfreq = rxfreq;
    return m;
}

// The outcome of one encoding: the record and the warning text that came with it. In bytes, first
// and n must stay within the 16 bytes of the record, as nothing checks them.
struct Encoded {
    unsigned char rec[16];
    std::string err;
    std::string bytes(int first, int n) const { return hexbytes(rec + first, n); }
};

// Encodes one mode through both entry points and returns the record and warnings of calcbits. The
// settings default to those of a description without global statements; a test that needs splits
// or a global reference frequency passes its own.
Encoded encode(const Modestruct &m, const Settings &s = defaultsettings)
{
    Encoded e;
    // Garbage first: calcbits must set every byte itself.
    std::memset(e.rec, 0x5A, sizeof e.rec);
    Warnings warned;
    calcbits(&m, s, e.rec, &warned.sink);
    e.err = warned.take();
    // The plain entry point gives the same bytes without a word.
    Modebytes quiet = encodemode(s, m);
    // An EXPECT rather than an ASSERT, because a function that returns a value cannot use the
    // ASSERT macros, which return nothing.
    EXPECT_EQ(hexbytes(quiet.data(), 16), hexbytes(e.rec, 16));
    return e;
}

using Tweak = void (*)(Settings &, Modestruct &);

// A simplex mode on 146.52 MHz changed by tweak, encoded under the settings
// of a file without global statements, changed by tweak too; m is left as
// heldsquelch leaves it, which is what the generator's table holds after.
Encoded encodetweaked(Tweak tweak, Modestruct &m)
{
    Settings s = defaultsettings;
    m = mode(146.52, 146.52);
    tweak(s, m);
    // The mode is encoded before heldsquelch has cleared any flag. A squelch flag with a zero code
    // thus reaches calcbits as it was set, and calcbits itself has to treat it as no squelch.
    Encoded e = encode(m, s);
    m = heldsquelch(m);
    return e;
}

TEST(calcbits, wholerecords)
{
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // Tweak. A capture would not compile here.
    struct {
        Tweak tweak;
        const char *record;
    } cases[] = {
        {[](Settings &, Modestruct &) {}, "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25"},
        {[](Settings &, Modestruct &m) { m.txplflag = 1; m.txpl = 100.0; },
         "FF FF FF FF F1 B8 FF DF FF BF FF E1 23 63 4C 25"},
        {[](Settings &, Modestruct &m) {
             // Touches the fields that share bytes with others. Modes 1 and 32 clear the first and
             // the last bit of the four scan bytes, and in byte 8 the time-out code 0 of 465
             // seconds and the low power leave only the two reference frequency bits set, 03.
             m.scanlistsize = 2;
             m.npscanlist[0] = 1;
             m.npscanlist[1] = 32;
             m.rxdplflag = 1;
             m.rxdpl = 023;
             m.timeout = 465;
             m.txpower = 0;
         },
         "7F FF FF FE FF DF 1B F9 03 BF FF E1 23 63 4C 25"},
    };
    for (auto &c : cases) {
        Modestruct m;
        Encoded e = encodetweaked(c.tweak, m);
        EXPECT_EQ(e.bytes(0, 16), c.record);
        EXPECT_EQ(e.err, "");
    }
}

// Bytes 8-15 and the warnings of the synthesizer encoding, each case from
// the start-up state.
TEST(calcbits, synthesizer)
{
    // The last two bits of byte 8 are the code that encoderefreq gives: FF for 5000, FC for 6250,
    // FE for 4166 and FD for 12500. The transmit frequency alone decides it: 42.0 with 146.52
    // stays at 6250 without a warning, though 146520000 is no multiple of 6250.
    struct {
        double txfreq;
        double rxfreq;
        Tweak tweak;
        const char *bytes;
        const char *err;
    } cases[] = {
        {146.52, 146.52, nullptr, "FF BF FF E1 23 63 4C 25", ""},
        {42.0, 42.0, nullptr, "FC BF FF 7A 53 0C 03 CA", ""},
        {462.5625, 467.5625, nullptr, "FC BF FF 62 55 84 EC 4B", ""},
        {806.0125, 851.0125, nullptr, "FC BF FF 31 54 2E C1 A9", ""},
        {0.0, 0.0, nullptr, "FC BF FF F2 62 0C 31 60", ""},
        {42.0, 146.52, nullptr, "FC BF FF 72 52 00 02 C9", ""},
        {146.52, 42.0, [](Settings &, Modestruct &m) { m.rxextender = 0; }, "FF BF FF E3 25 63 42 29", ""},
        // Above the bands both directions take the 800 band's rules; on
        // receive that is its offset and the halving.
        {1000.0, 1000.0, nullptr, "FC BF FF 31 65 5C 9D 1D", ""},
        {851.0125, 950.0, nullptr, "FC BF FF B2 55 6A C5 D2", ""},
        // The product is rounded down, not to nearest.
        {146.5200006, 146.52, nullptr, "FF BF FF E1 23 63 4C 25", ""},
        {146.52, 146.52, [](Settings &, Modestruct &m) { m.refreq = 6250; }, "FF BF FF E1 23 63 4C 25",
         "using ref. frequency of 5000 for 146520000\n"},
        {146.5125, 146.5125, nullptr, "FC BF FF E3 12 E0 C2 19",
         "using ref. frequency of 6250 for 146512500\n"},
        {146.5125, 146.5125, [](Settings &, Modestruct &m) { m.refreq = 4166; }, "FE BF FF F1 23 D7 86 41",
         "no valid ref. frequencies for 146512500\n"},
        {146.5, 146.5, [](Settings &s, Modestruct &) { s.reffreq = 12500; }, "FD BF FF F2 F0 F8 B7 F3", ""},
        {146.52, 146.52, [](Settings &s, Modestruct &) { s.reffreq = 4166; }, "FF BF FF E1 23 63 4C 25",
         "using ref. frequency of 5000 for 146520000\n"},
        // The mode's own reference frequency wins over the global one.
        {146.5, 146.5, [](Settings &s, Modestruct &m) { s.reffreq = 12500; m.refreq = 5000; },
         "FF BF FF F2 23 64 84 13", ""},
        // A reference frequency that is not positive falls back to the
        // band default before any division.
        {146.52, 146.52, [](Settings &s, Modestruct &) { s.reffreq = 0; }, "FF BF FF E1 23 63 4C 25",
         "ref. frequency of 0 is not positive, using 5000\n"},
        {42.0, 42.0, [](Settings &s, Modestruct &) { s.reffreq = -6250; }, "FC BF FF 7A 53 0C 03 CA",
         "ref. frequency of -6250 is not positive, using 6250\n"},
        {146.52, 146.52, [](Settings &s, Modestruct &m) { s.reffreq = 4166; m.refreq = 0; },
         "FF BF FF E1 23 63 4C 25", "ref. frequency of 0 is not positive, using 5000\n"},
        // Hertz values beyond 32 bits are taken modulo 2^32, and shown in
        // hertz even above 2147483647.
        {99999999999999999999.0, 0.0, nullptr, "FC BF FF F2 62 0C 31 60", ""},
        {5000.0, 146.52, nullptr, "FC BF FF 32 42 40 12 A9", "no valid ref. frequencies for 705032704\n"},
        {1e13, 146.52, nullptr, "FC BF FF 22 E2 F0 D2 49", "no valid ref. frequencies for 2313682944\n"},
        {-1.0, 146.52, nullptr, "FC BF FF 32 B2 D0 E2 29", "no valid ref. frequencies for 4293967296\n"},
        {3000.0, 146.52, [](Settings &, Modestruct &m) { m.refreq = 4166; }, "FF BF FF 21 83 83 5C 25",
         "using ref. frequency of 5000 for 3000000000\n"},
        {4294.973546, 0.0, nullptr, "FC BF FF F2 62 0C 71 50", ""},
        {std::nan(""), HUGE_VAL, nullptr, "FC BF FF F2 62 0C 31 60", ""},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "tx " << c.txfreq << " rx " << c.rxfreq << " " << c.bytes);
        // Fresh settings and a fresh mode for each case, so neither a tweak nor a split can carry
        // over into the next one.
        Settings s = defaultsettings;
        Modestruct m = mode(c.txfreq, c.rxfreq);
        // Cases that need only the two frequencies have a null pointer here, which must not be
        // called.
        if (c.tweak)
            c.tweak(s, m);
        Encoded e = encode(m, s);
        // No case sets a scan list or a squelch, so the first eight bytes must keep their idle
        // values whatever the frequencies are.
        EXPECT_EQ(e.bytes(0, 8), "FF FF FF FF FF DF FF DF");
        EXPECT_EQ(e.bytes(8, 8), c.bytes);
        EXPECT_EQ(e.err, c.err);
    }
}

// The first mode's bands choose the VCO splits, and later modes are encoded under them even when
// they lie in another band. So the same two later modes give different bytes from row to row.
TEST(calcbits, firstmodefixesthesplits)
{
    struct {
        double firsttx;
        double firstrx;
        double txsplit;
        double rxsplit;
        const char *laterbytes;     // 146.52 / 146.52 and 170.0 / 155.0, bytes 11-15
        const char *laterbytes2;
    } cases[] = {
        {146.52, 146.52, 161.8, 150.0, "E1 23 63 4C 25", "5B 13 E6 F8 83"},
        {462.5625, 467.5625, 459.5, 459.5, "E1 23 63 4C 25", "D3 13 E6 F8 83"},
        {0.0, 0.0, 47.1, 47.1, "69 23 63 4C 25", "5B 13 E6 F8 83"},
        {851.0125, 146.52, 825.0, 150.0, "E1 23 63 4C 25", "DB 13 E6 F8 83"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.firsttx);
        Modestruct first = mode(c.firsttx, c.firstrx);
        // The splits come back in a new Settings value, and defaultsettings stays unset for the
        // next row.
        Settings s = firstsplits(defaultsettings, tohertz(first.txfreq), tohertz(first.rxfreq));
        // Comparing doubles for equality holds here because the split is expected to be the very
        // constant, not the result of a calculation.
        EXPECT_EQ(s.txvcosplit, c.txsplit);
        EXPECT_EQ(s.rxvcosplit, c.rxsplit);
        Modestruct later = mode(146.52, 146.52);
        EXPECT_EQ(encode(later, s).bytes(11, 5), c.laterbytes);
        Modestruct later2 = mode(170.0, 155.0);
        // The split shows in byte 11: its top two bits are the transmit code of selvbits, bits 3
        // and 2 the receive code. Under 161.8 and 150.0, 170.0 gives code 1 and 155.0 code 2,
        // hence 5B; under 459.5 for both, the codes are 3 and 0, hence D3.
        EXPECT_EQ(encode(later2, s).bytes(11, 5), c.laterbytes2);
        // Fixed once: a later mode's bands change nothing.
        Settings again = firstsplits(s, tohertz(later2.txfreq), tohertz(later2.rxfreq));
        EXPECT_EQ(again.txvcosplit, c.txsplit);
        EXPECT_EQ(again.rxvcosplit, c.rxsplit);
    }
}

// Mode n clears one bit, counted from the top bit of byte 0. Numbers wrap at 32: 0 and 64 land on
// the bit of mode 32, 33 on that of mode 1, and -1 on that of mode 31. Repeated entries clear the
// same bit once, and a size of zero or below clears nothing.
TEST(calcbits, scanlist)
{
    struct {
        int size;
        int list[4];
        const char *bytes;
    } cases[] = {
        {0, {}, "FF FF FF FF"},
        {1, {1}, "7F FF FF FF"},
        {1, {32}, "FF FF FF FE"},
        {2, {8, 9}, "FE 7F FF FF"},
        {1, {0}, "FF FF FF FE"},
        {1, {33}, "7F FF FF FF"},
        {3, {5, 5, 5}, "F7 FF FF FF"},
        {2, {-1, 64}, "FF FF FF FC"},
        {-4, {1, 2, 3, 4}, "FF FF FF FF"},
        {1, {17}, "FF FF 7F FF"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.bytes);
            Modestruct m = mode(146.52, 146.52);
        m.scanlistsize = c.size;
        // All four entries are filled whatever the size says, so the row with size -4 shows that
        // the size, not the contents, decides what is read.
        for (int i = 0; i < 4; i++)
            m.npscanlist[i] = c.list[i];
        EXPECT_EQ(encode(m).bytes(0, 4), c.bytes);
    }
}

// A list size beyond the 256 entries of the list must not read the fields
// behind it (here the transmit DPL code 005 would clear the bit of mode 5).
TEST(calcbits, scanlistsizebeyondthelist)
{
    Modestruct m = mode(146.52, 146.52);
    // Every real entry names mode 1, so only its bit may be clear. Reading the 5 as an entry would
    // clear the bit of mode 5 as well and turn the first byte from 7F into 77.
    for (int &e : m.npscanlist)
        e = 1;
    m.scanlistsize = 300;
    m.txdplflag = 1;
    m.txdpl = 5;
    EXPECT_EQ(encode(m).bytes(0, 4), "7F FF FF FF");
}

// Bytes 4 and 5 hold the transmit squelch, 6 and 7 the receive one, and FF DF stands for none. The
// inversion sets the top bit of the first byte of a pair, 1B to 9B. The mpl field clears the top
// bit of the second, F9 to 79, but only together with a code or tone.
TEST(calcbits, codedsquelch)
{
    struct {
        Tweak tweak;
        const char *bytes;      // bytes 4-7
        const char *err;
        // Both flags of a direction may remain set: DPL takes the record bytes, but a valid tone
        // beside it keeps its flag. Only a zero code or tone loses its flag.
        int txdplflag, txplflag, rxdplflag, rxplflag;   // after the call
    } cases[] = {
        {[](Settings &, Modestruct &m) { m.txmpl = 1; m.rxmpl = 1; }, "FF DF FF DF", "", 0, 0, 0, 0},
        {[](Settings &, Modestruct &m) { m.txdplflag = 1; m.txdpl = 023; }, "1B F9 FF DF", "", 1, 0, 0, 0},
        {[](Settings &, Modestruct &m) { m.txdplflag = 1; m.txdpl = 023; m.txdplinv = 1; }, "9B F9 FF DF", "", 1, 0, 0, 0},
        {[](Settings &, Modestruct &m) { m.txdplflag = 1; m.txdpl = 023; m.txmpl = 1; }, "1B 79 FF DF", "", 1, 0, 0, 0},
        {[](Settings &, Modestruct &m) { m.rxdplflag = 1; m.rxdpl = 023; }, "FF DF 1B F9", "", 0, 0, 1, 0},
        {[](Settings &, Modestruct &m) { m.rxdplflag = 1; m.rxdpl = 023; m.rxdplinv = 1; m.rxmpl = 1; },
         "FF DF 9B 79", "", 0, 0, 1, 0},
        {[](Settings &, Modestruct &m) { m.txdplflag = 1; m.txdpl = 0754; }, "64 E0 FF DF", "", 1, 0, 0, 0},
        // Not in the table: extra bits 7, digits as they are.
        {[](Settings &, Modestruct &m) { m.txdplflag = 1; m.txdpl = 0777; }, "00 E7 FF DF", "", 1, 0, 0, 0},
        {[](Settings &, Modestruct &m) { m.txplflag = 1; m.txpl = 100.0; }, "F1 B8 FF DF", "", 0, 1, 0, 0},
        {[](Settings &, Modestruct &m) { m.txplflag = 1; m.txpl = 100.0; m.txmpl = 1; }, "F1 38 FF DF", "", 0, 1, 0, 0},
        {[](Settings &, Modestruct &m) { m.rxplflag = 1; m.rxpl = 100.0; }, "FF DF 1B A8", "", 0, 0, 0, 1},
        {[](Settings &, Modestruct &m) { m.rxplflag = 1; m.rxpl = 100.0; m.rxmpl = 1; }, "FF DF 1B 28", "", 0, 0, 0, 1},
        // The highest transmit tone whose count fits the record's 13 bits,
        // and the next 0.1 Hz, which wrapped to 0.0 Hz.
        {[](Settings &, Modestruct &m) { m.txplflag = 1; m.txpl = 453.5; }, "01 A0 FF DF",
         "non-standard tx pl 453.5 will be programmed anyway\n", 0, 1, 0, 0},
        {[](Settings &, Modestruct &m) { m.txplflag = 1; m.txpl = 453.6; }, "12 AE FF DF",
         "tx pl code 453.600006 is out of range, using 254.1\n", 0, 1, 0, 0},
        {[](Settings &, Modestruct &m) { m.rxplflag = 1; m.rxpl = 300.0; }, "FF DF 48 83",
         "rx pl code 300.000000 is out of range, using 254.1\n", 0, 0, 0, 1},
        // A tone beyond single precision narrows to infinity.
        {[](Settings &, Modestruct &m) { m.txplflag = 1; m.txpl = 1e300; }, "12 AE FF DF",
         "tx pl code inf is out of range, using 254.1\n", 0, 1, 0, 0},
        // A DPL code of 0 or a tone of 0.0 is no squelch, and the flag is
        // cleared in the mode definition.
        {[](Settings &, Modestruct &m) { m.txdplflag = 1; }, "FF DF FF DF", "", 0, 0, 0, 0},
        {[](Settings &, Modestruct &m) { m.txdplflag = 1; m.txplflag = 1; m.txpl = 100.0; }, "F1 B8 FF DF", "", 0, 1, 0, 0},
        {[](Settings &, Modestruct &m) { m.txplflag = 1; m.rxplflag = 1; m.rxdplflag = 1; }, "FF DF FF DF", "", 0, 0, 0, 0},
        {[](Settings &, Modestruct &m) { m.rxdplflag = 1; m.rxplflag = 1; m.rxpl = 100.0; }, "FF DF 1B A8", "", 0, 0, 0, 1},
        // DPL wins over PL.
        {[](Settings &, Modestruct &m) { m.txdplflag = 1; m.txdpl = 023; m.txplflag = 1; m.txpl = 100.0; },
         "1B F9 FF DF", "", 1, 1, 0, 0},
        {[](Settings &, Modestruct &m) { m.rxdplflag = 1; m.rxdpl = 023; m.rxplflag = 1; m.rxpl = 100.0; },
         "FF DF 1B F9", "", 0, 0, 1, 1},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        Modestruct m;
        Encoded e = encodetweaked(c.tweak, m);
        EXPECT_EQ(e.bytes(4, 4), c.bytes);
        EXPECT_EQ(e.err, c.err);
        // These are the flags as heldsquelch left them in m, since encodetweaked hands the mode
        // back after encoding it.
        EXPECT_EQ(m.txdplflag, c.txdplflag);
        EXPECT_EQ(m.txplflag, c.txplflag);
        EXPECT_EQ(m.rxdplflag, c.rxdplflag);
        EXPECT_EQ(m.rxplflag, c.rxplflag);
    }
}

// Bytes 8-10 from the plain fields.
TEST(calcbits, modefields)
{
    // Byte 8 is the time-out code in the top five bits, the power bit below and the reference
    // frequency code in the last two: 15 seconds gives code 30, which with low power and code 3
    // makes F3. The low five bits of bytes 9 and 10 hold a mode number less one, modulo 32, so 10
    // gives 9 in A9, 33 gives 0 and 0 gives 31.
    struct {
        Tweak tweak;
        const char *bytes;
        const char *err;
    } cases[] = {
        {[](Settings &, Modestruct &) {}, "FF BF FF", ""},
        {[](Settings &, Modestruct &m) { m.timeout = 15; m.txpower = 0; }, "F3 BF FF", ""},
        {[](Settings &, Modestruct &m) { m.timeout = 465; }, "07 BF FF", ""},
        {[](Settings &, Modestruct &m) { m.timeout = 480; }, "F7 BF FF", "tot of 480 seconds is too large, using 15 seconds\n"},
        {[](Settings &, Modestruct &m) { m.scantype = 0; m.tbscan = 1; m.p2scanmode = 1; }, "FF 00 FF", ""},
        {[](Settings &, Modestruct &m) { m.scantype = 3; m.p2scanmode = 0; }, "FF FF FF", ""},
        {[](Settings &, Modestruct &m) { m.scantype = 1; m.p2scanmode = 33; }, "FF 60 FF", ""},
        {[](Settings &, Modestruct &m) { m.npscansource = 0; m.squelchtype = 0; m.p1scanmode = 1; }, "FF BF 00", ""},
        {[](Settings &, Modestruct &m) { m.squelchtype = 1; m.p1scanmode = 0; }, "FF BF BF", ""},
        {[](Settings &, Modestruct &m) { m.p1scanmode = 5; m.p2scanmode = 10; }, "FF A9 E4", ""},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        Modestruct m;
        Encoded e = encodetweaked(c.tweak, m);
        EXPECT_EQ(e.bytes(8, 3), c.bytes);
        EXPECT_EQ(e.err, c.err);
    }
}

TEST(calcbits, warningorder)
{
    // One mode that sets off a warning in four places at once. The messages must come in a fixed
    // order: reference frequency, transmit tone, receive tone, time-out. Moving a step inside
    // calcbits changes the text even when the bytes stay the same.
    Modestruct m = mode(146.5125, 146.5125);
    m.txplflag = 1;
    m.txpl = 123.4;
    m.rxplflag = 1;
    m.rxpl = 300.0;
    m.timeout = 480;
    EXPECT_EQ(encode(m).err,
              "using ref. frequency of 6250 for 146512500\n"
              "non-standard tx pl 123.4 will be programmed anyway\n"
              "rx pl code 300.000000 is out of range, using 254.1\n"
              "tot of 480 seconds is too large, using 15 seconds\n");
}

TEST(selvbits, bandsandsplits)
{
    // Frequencies are whole hertz and the splits MHz, so the rows sit one hertz to either side of
    // a limit. With no split set, 161799999 Hz still gives transmit code 3 and 161800000 gives 1,
    // while in the 800 band 825000000 still belongs to the lower part and 825000001 is the first
    // of the upper.
    struct {
        unsigned tx;
        unsigned rx;
        double txsplit;     // -1.0: not set
        double rxsplit;
        unsigned txvbits;
        unsigned rxvbits;
    } cases[] = {
        {146520000, 146520000, -1.0, -1.0, 3, 0},
        {146520000, 150000000, -1.0, -1.0, 3, 2},
        {146520000, 149999999, -1.0, -1.0, 3, 0},
        {161799999, 146520000, -1.0, -1.0, 3, 0},
        {161800000, 146520000, -1.0, -1.0, 1, 0},
        // 155.1 MHz is 155099999 Hz in extended precision.
        {155099998, 146520000, 155.1, -1.0, 3, 0},
        {155099999, 146520000, 155.1, -1.0, 1, 0},
        {146520000, 155099999, -1.0, 155.1, 3, 2},
        {161799999, 146520000, 161.8, -1.0, 3, 0},
        {161800000, 146520000, 161.8, -1.0, 1, 0},
        {300000000, 300000000, -1.0, -1.0, 2, 3},
        {459499999, 459500000, -1.0, -1.0, 3, 0},
        {450000000, 450000000, -1.0, -1.0, 3, 2},
        {462562500, 467562500, -1.0, -1.0, 1, 0},
        {825000000, 851012500, -1.0, -1.0, 0, 0},
        {825000001, 851012500, -1.0, -1.0, 2, 0},
        {806012500, 42000000, -1.0, -1.0, 0, 0},
        {1000000000, 42000000, -1.0, -1.0, 0, 2},
        {1000000000, 1000000000, -1.0, -1.0, 0, 0},
        {42000000, 42000000, -1.0, -1.0, 1, 2},
        {60000000, 60000000, -1.0, -1.0, 0, 3},
        {40199999, 38099999, -1.0, -1.0, 3, 0},
        {40200000, 38100000, -1.0, -1.0, 1, 2},
        {50000000, 47100000, -1.0, -1.0, 2, 1},
        {59000000, 56900000, -1.0, -1.0, 0, 3},
        {42000000, 146520000, -1.0, -1.0, 1, 0},
        {0, 0, -1.0, -1.0, 3, 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tx << " " << c.rx);
        Settings s = defaultsettings;
        s.txvcosplit = c.txsplit;
        s.rxvcosplit = c.rxsplit;
        // 99 cannot be a code, as the codes run from 0 to 3, so a result that selvbits failed to
        // write shows up as a mismatch.
        unsigned txvbits = 99;
        unsigned rxvbits = 99;
        selvbits(s, c.tx, c.rx, &txvbits, &rxvbits);
        EXPECT_EQ(txvbits, c.txvbits);
        EXPECT_EQ(rxvbits, c.rxvbits);
    }
}

TEST(selvbits, lowbandsplitsareread)
{
    Settings s = defaultsettings;
    // Unlike txvcosplit and rxvcosplit, the low band splits are in hertz. At 42 MHz the defaults
    // give the codes 1 and 2; raising this split above the frequency gives 3, and lowering the
    // receive split below it gives 1.
    s.lbvco1splittx = 45000000.0;
    s.lbvco2splitrx = 40000000.0;
    unsigned txvbits;
    unsigned rxvbits;
    selvbits(s, 42000000, 42000000, &txvbits, &rxvbits);
    EXPECT_EQ(txvbits, 3u);
    EXPECT_EQ(rxvbits, 1u);
}

TEST(firstsplits, defaultsofthefirstmode)
{
    // Transmit and receive are settled apart from each other, each by its own frequency: 146520000
    // with 42000000 gives 161.8 and 47.1.
    struct {
        unsigned tx;
        unsigned rx;
        double txsplit;
        double rxsplit;
    } cases[] = {
        {42000000, 42000000, 47.1, 47.1},
        {146520000, 146520000, 161.8, 150.0},
        {300000000, 146520000, 459.5, 150.0},
        {462562500, 300000000, 459.5, 459.5},
        {806012500, 851012500, 825.0, 825.0},
        {1000000000, 1000000000, 825.0, 825.0},
        {146520000, 42000000, 161.8, 47.1},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.tx);
        Settings s = firstsplits(defaultsettings, c.tx, c.rx);
        EXPECT_EQ(s.txvcosplit, c.txsplit);
        EXPECT_EQ(s.rxvcosplit, c.rxsplit);
        // The splits left unset are those of the band: selvbits gives the
        // same bits for this mode either way.
        unsigned txvbits;
        unsigned rxvbits;
        unsigned txfixed;
        unsigned rxfixed;
        // The first call works with the splits unset, the second with the ones firstsplits filled
        // in. If the band defaults of the two functions ever drifted apart, the first mode would
        // be encoded differently from its own splits.
        selvbits(defaultsettings, c.tx, c.rx, &txvbits, &rxvbits);
        selvbits(s, c.tx, c.rx, &txfixed, &rxfixed);
        EXPECT_EQ(txvbits, txfixed);
        EXPECT_EQ(rxvbits, rxfixed);
    }
    // A split set in the description file stays.
    Settings set = defaultsettings;
    // Only the transmit split is set, so the check also shows that the receive split is still
    // filled in, with 150.0 for this band.
    set.txvcosplit = 155.0;
    Settings s = firstsplits(set, 146520000, 146520000);
    EXPECT_EQ(s.txvcosplit, 155.0);
    EXPECT_EQ(s.rxvcosplit, 150.0);
}

TEST(selrefreq, choiceandwarnings)
{
    // A reference frequency that divides the transmit frequency is kept silently. Otherwise
    // another may replace it: 146512500 / 5000 is 29302.5, but 146512500 / 6250 is 23442, so 5000
    // gives way to 6250. When none is taken, the request comes back unchanged with a warning. The
    // 128 rows show the halving: 550000000 is a multiple of 128, its half is not.
    struct {
        unsigned refreq;
        unsigned tx;
        unsigned result;
        const char *err;
    } cases[] = {
        {5000, 146520000, 5000, ""},
        {6250, 146520000, 5000, "using ref. frequency of 5000 for 146520000\n"},
        {5000, 146512500, 6250, "using ref. frequency of 6250 for 146512500\n"},
        {4166, 146512500, 4166, "no valid ref. frequencies for 146512500\n"},
        {12500, 146500000, 12500, ""},
        // From 550000000 Hz on, half the frequency must be a multiple.
        {128, 550000000, 5000, "using ref. frequency of 5000 for 550000000\n"},
        {128, 549999872, 128, ""},
        {5000, 550005000, 5000, "no valid ref. frequencies for 550005000\n"},
        {5000, 549995000, 5000, ""},
        {4166, 3000000000u, 5000, "using ref. frequency of 5000 for 3000000000\n"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.refreq << " " << c.tx);
        Warnings warned;
        EXPECT_EQ(selrefreq(c.refreq, c.tx, &warned.sink), c.result);
        EXPECT_EQ(warned.take(), c.err);
    }
}

// 12500 has no code of its own: 1 is also the answer for values that are no reference frequency,
// such as 4167 and 0.
TEST(encoderefreq, codes)
{
    struct {
        unsigned refreq;
        unsigned code;
    } cases[] = {{6250, 0}, {4166, 2}, {5000, 3}, {12500, 1}, {4167, 1}, {0, 1}};
    for (auto &c : cases)
        EXPECT_EQ(encoderefreq(c.refreq), c.code) << c.refreq;
}

// answer >> 8 is the first byte of the pair, answer & 0x3F the low bits of
// the second.
TEST(pllookup, standardtones)
{
    struct {
        float tone;
        unsigned tx;
        unsigned rx;
    } cases[] = {
        {67.0f, 0x45BB, 0xFDEF},
        {100.0f, 0xF1B8, 0x1BE8},
        {136.5f, 0x5EB6, 0x62DF},
        {203.5f, 0xA4B1, 0x5FCF},
        {254.1f, 0x12AE, 0x48C3},
    };
    // One sink serves both directions, so the empty text proves that neither lookup warned about a
    // tone on the list.
    for (auto &c : cases) {
        Warnings warned;
        EXPECT_EQ(txplookup(c.tone, &warned.sink), c.tx) << c.tone;
        EXPECT_EQ(rxplookup(c.tone, &warned.sink), c.rx) << c.tone;
        EXPECT_EQ(warned.take(), "");
    }
}

// The tone count of the answer's bits: the complement of the 14-bit value
// of its high byte and low six bits.
unsigned countof(unsigned short answer)
{
    // For 0xF1B8 the high byte is F1 and the low six bits are 38, which makes 38F1. Its complement
    // in 14 bits is 070E, so 100.0 Hz counts 1806 on transmit. Bits 6 and 7 of the answer are not
    // part of the count and drop out.
    return ~((answer >> 8) | ((answer & 0x3Fu) << 8)) & 0x3FFFu;
}

// Every standard tone against a list worked out apart from the encoder:
// known without a warning, and its counts in both directions; a tone off
// the list warns.
TEST(pllookup, everystandardtonehasitscount)
{
    std::ifstream f(TESTDATA_DIR "/pltones.txt");
    // An ASSERT, because with the file missing the loop below would read nothing and check no
    // tone.
    ASSERT_TRUE(f) << TESTDATA_DIR "/pltones.txt";
    std::string line;
    int tones = 0;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        float tone = 0;
        unsigned tx = 0;
        unsigned rx = 0;
        // A line that lacks one of its three numbers ends the test, rather than being compared
        // with the zeros set above.
        ASSERT_TRUE(words >> tone >> tx >> rx) << line;
        tones++;
        Warnings warned;
        EXPECT_EQ(countof(txplookup(tone, &warned.sink)), tx) << tone;
        EXPECT_EQ(countof(rxplookup(tone, &warned.sink)), rx) << tone;
        EXPECT_EQ(warned.take(), "") << tone;
        // The lookup matches the tone itself, not the nearest one: 0.05 Hz beside a listed tone
        // must already warn. Only the message counts here, so the answer is dropped.
        txplookup(tone + 0.05f, &warned.sink);
        EXPECT_NE(warned.take(), "") << tone + 0.05f;
    }
    // Guards against a shortened list, which would otherwise pass with fewer tones checked.
    EXPECT_EQ(tones, 42);
}

TEST(pllookup, limitsandnonstandardtones)
{
    // A tone out of range is replaced by 254.1, one that is only off the list is encoded as it is,
    // and both warn. On receive the replacement is 0x4883 where the listed 254.1 gives 0x48C3.
    // They differ in bit 6 alone, outside the count, so the tone programmed is the same.
    struct {
        float tone;
        bool tx;
        unsigned answer;
        const char *err;
    } cases[] = {
        {0.0f, true, 0xFFDF, ""},
        {0.0f, false, 0xFFDF, ""},
        {18.1f, true, 0xB9BE, "non-standard tx pl  18.1 will be programmed anyway\n"},
        // The highest count of 13 bits is 8191: 453.5 Hz counts 8190, 453.6
        // Hz 8192, which wrapped to 0 and programmed 0.0 Hz.
        {453.5f, true, 0x01A0, "non-standard tx pl 453.5 will be programmed anyway\n"},
        {453.6f, true, 0x12AE, "tx pl code 453.600006 is out of range, using 254.1\n"},
        {907.1f, true, 0x12AE, "tx pl code 907.099976 is out of range, using 254.1\n"},
        {18.0f, true, 0x12AE, "tx pl code 18.000000 is out of range, using 254.1\n"},
        {907.2f, true, 0x12AE, "tx pl code 907.200012 is out of range, using 254.1\n"},
        {10.0f, true, 0x12AE, "tx pl code 10.000000 is out of range, using 254.1\n"},
        {-100.0f, true, 0x12AE, "tx pl code -100.000000 is out of range, using 254.1\n"},
        {std::nanf(""), true, 0x12AE, "tx pl code nan is out of range, using 254.1\n"},
        {61.2f, false, 0x60F1, "non-standard rx pl  61.2 will be programmed anyway\n"},
        {267.8f, false, 0x02C0, "non-standard rx pl 267.8 will be programmed anyway\n"},
        {61.1f, false, 0x4883, "rx pl code 61.099998 is out of range, using 254.1\n"},
        {300.0f, false, 0x4883, "rx pl code 300.000000 is out of range, using 254.1\n"},
        {std::nanf(""), false, 0x4883, "rx pl code nan is out of range, using 254.1\n"},
        // freqbits 2228 and 7548.
        {123.4f, true, 0x4BB7, "non-standard tx pl 123.4 will be programmed anyway\n"},
        {123.4f, false, 0x83E2, "non-standard rx pl 123.4 will be programmed anyway\n"},
        // freqbits 9030 does not fit 13 bits: 600.0 would program 146.4 Hz.
        {500.0f, true, 0x12AE, "tx pl code 500.000000 is out of range, using 254.1\n"},
        {600.0f, true, 0x12AE, "tx pl code 600.000000 is out of range, using 254.1\n"},
    };
    // A NaN belongs among the limits because each comparison with it is false: a range check
    // written as two tests for too low and too high would let it through.
    for (auto &c : cases) {
        SCOPED_TRACE(c.err);
        Warnings warned;
        EXPECT_EQ(c.tx ? txplookup(c.tone, &warned.sink) : rxplookup(c.tone, &warned.sink), c.answer);
        EXPECT_EQ(warned.take(), c.err);
    }
}

// The receive count of 100.0 Hz is 6116.99981..., truncated: a product in
// single precision or rounding would give 6117.
TEST(pllookup, productistruncatedindouble)
{
    EXPECT_EQ(countof(rxplookup(100.0f, nullptr)), 6116u);
}

// The extra bits against a copy of the code set typed apart from the
// encoder's table: every three-digit code, and the table's entries one by one
// (an entry of bits 7 looks up like a missing one).
TEST(dplookup, everycode)
{
    std::ifstream f(TESTDATA_DIR "/dplcodes.txt");
    ASSERT_TRUE(f) << TESTDATA_DIR "/dplcodes.txt";
    std::map<int, unsigned> codes;
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        // Read as text, since the stream would take 023 as decimal 23. The conversion in base 8
        // makes it 19, the value the encoder uses.
        std::string code;
        unsigned bits;
        // A line may hold several pairs of code and bits; the loop takes them until the line runs
        // out.
        while (words >> code >> bits)
            codes[std::stoi(code, nullptr, 8)] = bits;
    }
    // Checked before any lookup, so a file cut short cannot turn its lost codes into expected
    // answers of 7.
    ASSERT_EQ(codes.size(), 104u);

    for (int code = 0; code < 01000; code++) {
        auto it = codes.find(code);
        EXPECT_EQ(dplookup(code), it == codes.end() ? 7u : it->second) << std::oct << code;
    }
    // Values outside three octal digits must count as missing. 01023 ends in the digits of 023, so
    // a lookup that kept only the low nine bits would confuse the two.
    for (int code : {01023, 07777, -19})
        EXPECT_EQ(dplookup(code), 7u) << std::oct << code;

    std::span<const Dplfunnybits> table = dplfunnytable();
    // The sizes must agree before the walk below, or the iterator could run past the end of the
    // map.
    ASSERT_EQ(table.size(), codes.size());
    // The map runs through its codes in ascending order, so the comparison also demands that the
    // encoder's table is sorted by code and holds no code twice.
    auto it = codes.begin();
    for (const Dplfunnybits &e : table) {
        EXPECT_EQ(e.dpl, static_cast<unsigned>(it->first));
        EXPECT_EQ(e.funnybits, it->second) << std::oct << e.dpl;
        ++it;
    }
}

// The code is 31 less the number of whole 15-second steps: 150 seconds are 10 steps and give 21,
// 479 are still 31 steps and give 0. At 480 no code is left, so the 15-second code 30 is used with
// a warning. A negative time takes the same path and the same message.
TEST(totlookup, codes)
{
    struct {
        int secs;
        unsigned code;
        const char *err;
    } cases[] = {
        {0, 31, ""},
        {14, 31, ""},
        {15, 30, ""},
        {150, 21, ""},
        {465, 0, ""},
        {479, 0, ""},
        {480, 30, "tot of 480 seconds is too large, using 15 seconds\n"},
        {-15, 30, "tot of -15 seconds is too large, using 15 seconds\n"},
    };
    for (auto &c : cases) {
        Warnings warned;
        EXPECT_EQ(totlookup(c.secs, &warned.sink), c.code) << c.secs;
        EXPECT_EQ(warned.take(), c.err);
    }
}

} // namespace
