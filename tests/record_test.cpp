// The core's mode record: its field table, the decoding of one record into
// its fields, and the encoding seen through that decoding. Every function
// here takes what it needs as arguments, so each case stands alone.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "encoder.h"
#include "numbers.h"
#include "record.h"
#include "testrandom.h"

namespace {

// Builds the starting point for the cases: a defined mode with both frequencies in MHz and all
// else as initmode leaves it. Callers change single fields afterwards, so a case differs from the
// default only where it says so.
Modestruct mode(double txfreq, double rxfreq)
{
    Modestruct m;
    // initmode has to run before the assignments below, since m starts out uninitialised and
    // setting the defaults later could undo them.
    initmode(&m);
    m.defined = 1;
    m.txfreq = txfreq;
    m.rxfreq = rxfreq;
    return m;
}

// Writes a record as two-digit hex bytes with single spaces between them, exactly the form of the
// expected strings in the case table, so a mismatch shows the differing byte.
std::string hex(const Modebytes &r)
{
    std::string s;
    // Room for the longest piece: a space, two hex digits and the terminating null. A byte never
    // exceeds FF, so nothing is cut.
    char b[4];
    for (int i = 0; i < RECORDSIZE; i++) {
        snprintf(b, sizeof b, i == 0 ? "%02X" : " %02X", r[static_cast<size_t>(i)]);
        s += b;
    }
    return s;
}

// The reverse of hex: parses one hex number per record byte. The text should hold RECORDSIZE
// numbers; if it runs out, strtoul returns 0 and leaves the pointer in place, so the remaining
// bytes become 0.
Modebytes bytes(const char *text)
{
    Modebytes r{};
    const char *p = text;
    for (unsigned char &e : r) {
        char *end = nullptr;
        e = static_cast<unsigned char>(strtoul(p, &end, 16));
        // strtoul leaves end just past the digits it used and skips leading blanks itself, so the
        // next round starts correctly at the space.
        p = end;
    }
    return r;
}

// In each band every bit of the record belongs to exactly one field.
TEST(recordfields, everybitbelongstoonefield)
{
    for (int b = LOWBAND; b < ABOVEBANDS; b++) {
        // Starts at zero again for each band, because the same bits may belong to different fields
        // in different bands.
        unsigned seen[RECORDSIZE] = {};
        for (const Recordfield &f : recordfields) {
            // bands is a bit set indexed by band number; the shift binds tighter than the and, so
            // this tests bit b alone.
            if ((f.bands >> b & 1) == 0)
                continue;
            for (const Fieldpart &p : f.parts) {
                // Checked before the mask is merged in: a bit already set here means two fields of
                // this band claim it.
                EXPECT_EQ(seen[p.byte] & p.mask, 0u) << f.name << " band " << b;
                seen[p.byte] |= p.mask;
            }
        }
        // With overlaps excluded above, a full FF in each byte means no bit of the record is left
        // without a field.
        for (int i = 0; i < RECORDSIZE; i++)
            EXPECT_EQ(seen[i], 0xFFu) << "band " << b << " byte " << i;
    }
    // One entry per field and band: the field a name stands for.
    for (int b = LOWBAND; b < ABOVEBANDS; b++)
        for (int id = 0; id < NFIELDS; id++) {
            int entries = 0;
            for (const Recordfield &f : recordfields)
                entries += f.id == id && (f.bands >> b & 1);
            // The receive extender is a field of the low band only, so the other bands must have
            // no entry for it; every other id needs exactly one entry per band, neither missing
            // nor doubled.
            EXPECT_EQ(entries, id == FRXEXTENDER && b != LOWBAND ? 0 : 1) << id << " band " << b;
        }
}

TEST(recordfields, words)
{
    struct {
        fieldid id;
        unsigned value;
        const char *word;       // null: no statement gives the value
    } cases[] = {
        {FTXMPL, 0, "yes"},          {FTXMPL, 1, "no"},           {FRXMPL, 0, "yes"},
        {FRXMPL, 1, "no"},           {FTXPOWER, 0, "low"},        {FTXPOWER, 1, "high"},
        {FREFFREQ, 0, "6250"},       {FREFFREQ, 1, nullptr},      {FREFFREQ, 2, "4166"},
        {FREFFREQ, 3, "5000"},       {FSCANTYPE, 0, "dblpri"},    {FSCANTYPE, 1, "sglpri"},
        {FSCANTYPE, 2, "none"},      {FSCANTYPE, 3, "nonpri"},    {FTBSCAN, 0, "yes"},
        {FTBSCAN, 1, "no"},          {FNPSCANSOURCE, 0, "selectable"}, {FNPSCANSOURCE, 1, "fixed"},
        {FSQUELCHTYPE, 0, "andor"},  {FSQUELCHTYPE, 1, "andstd"}, {FSQUELCHTYPE, 2, nullptr},
        {FSQUELCHTYPE, 3, "stdstd"}, {FRXEXTENDER, 0, nullptr},   {FRXEXTENDER, 1, nullptr},
        {FRXEXTENDER, 2, "yes"},     {FRXEXTENDER, 3, "no"},      {FSCANTYPE, 4, nullptr},
        {FTIMEOUT, 0, nullptr},      {FP1SCANMODE, 3, nullptr},
    };
    for (auto &c : cases) {
        // The value passed is the one stored in the record, not the decoded one: FTBSCAN 0 gives
        // "yes", while readrecord reports the same setting as tbscan 1. Values outside a field's
        // range, such as FSCANTYPE 4, give null.
        const char *w = fieldword(c.id, c.value);
        if (c.word == nullptr)
            EXPECT_EQ(w, nullptr) << c.id << " " << c.value;
        else
            EXPECT_STREQ(w, c.word) << c.id << " " << c.value;
    }
}

// Each field: a mode that sets it, the bytes calcbits makes, and what
// readrecord reads back from them.
TEST(readrecord, eachfieldencodedanddecoded)
{
    using Tweak = void (*)(Modestruct &);
    using Check = void (*)(const Recordfields &);
    struct {
        const char *name;
        double tx, rx;
        band b;
        Tweak tweak;
        // Expected record in the format of hex, or null when the case checks only the decoded
        // fields.
        const char *bytes;
        Check check;
    } cases[] = {
        {"default", 146.52, 146.52, HIGHBAND, [](Modestruct &) {}, "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25",
         [](const Recordfields &f) {
             // The scan list is stored with inverted sense: four bytes of FF mean that no mode is
             // listed, and they decode to 0.
             EXPECT_EQ(f.scanlist, 0u);
             EXPECT_EQ(f.tx.kind, SQUELCHNONE);
             EXPECT_EQ(f.rx.kind, SQUELCHNONE);
             EXPECT_FALSE(f.tx.mpl);
             EXPECT_EQ(f.timeout, 0);
             EXPECT_EQ(f.txpower, 1);
             EXPECT_EQ(f.refcode, 3u);
             EXPECT_EQ(f.reffreq, 5000u);
             EXPECT_EQ(f.scantype, 2u);
             EXPECT_EQ(f.tbscan, 0);
             // Priority modes are stored less one in five bits. Byte 9 is BF, binary 10 1 11111:
             // scan type 2, talkback scan off, and 31 + 1 = 32.
             EXPECT_EQ(f.p2scanmode, 32u);
             EXPECT_EQ(f.npscansource, 1u);
             EXPECT_EQ(f.squelchtype, 3u);
             EXPECT_EQ(f.p1scanmode, 32u);
             // Byte 11 is E1, binary 11 10 00 01: transmit V bits 3, transmit C 2, receive V bits
             // 0, receive C 1.
             EXPECT_EQ(f.txvbits, 3u);
             EXPECT_EQ(f.rxvbits, 0u);
             // The last four bytes interleave the counters: high nibbles for transmit, low nibbles
             // for receive, each with ten bits of B and then six of A. From 23 63 4C 25 the high
             // nibbles give 2642, so B is 153 and A is 2; the low nibbles give 33C5, so B is 207
             // and A is 5.
             EXPECT_EQ(f.txk.a, 2u);
             EXPECT_EQ(f.txk.b, 153u);
             EXPECT_EQ(f.txk.c, 2u);
             EXPECT_EQ(f.rxk.a, 5u);
             EXPECT_EQ(f.rxk.b, 207u);
             EXPECT_EQ(f.rxk.c, 1u);
             EXPECT_FALSE(f.txk.null);
             // The counters give 192 * 2 + 189 * 153 = 29301, and the stored C of 2 adds 3, not 2.
             // The total of 29304 times 5000 Hz is 146520000.
             EXPECT_EQ(f.txhz, 146520000);
             EXPECT_EQ(f.rxhz, 146520000);
         }},
        {"scan list", 146.52, 146.52, HIGHBAND,
         [](Modestruct &m) {
             // One mode from each of the four bytes. A listed mode clears its bit, counting from
             // the top: modes 1, 9 and 17 clear bit 7 of bytes 0 to 2 (7F), and mode 32 clears bit
             // 0 of byte 3 (FE). The decoded word has mode n at bit n - 1.
             m.scanlistsize = 4;
             m.npscanlist[0] = 1;
             m.npscanlist[1] = 9;
             m.npscanlist[2] = 17;
             m.npscanlist[3] = 32;
         },
         "7F 7F 7F FE FF DF FF DF FF BF FF E1 23 63 4C 25",
         [](const Recordfields &f) { EXPECT_EQ(f.scanlist, 1u | 1u << 8 | 1u << 16 | 1u << 31); }},
        {"tx DPL, inverted, MPL", 146.52, 146.52, HIGHBAND,
         [](Modestruct &m) {
             m.txdplflag = 1;
             m.txdpl = 023;
             m.txdplinv = 1;
             m.txmpl = 1;
         },
         "FF FF FF FF 9B 79 FF DF FF BF FF E1 23 63 4C 25",
         [](const Recordfields &f) {
             EXPECT_EQ(f.tx.kind, SQUELCHDPL);
             EXPECT_EQ(f.tx.dpl, 023u);
             EXPECT_TRUE(f.tx.inverted);
             EXPECT_TRUE(f.tx.mpl);
             // The low three bits of the second squelch byte depend on the code; the squelchpair
             // test compares them with dplookup for each code.
             EXPECT_EQ(f.tx.second & 7u, 1u);
         }},
        {"rx DPL 754", 146.52, 146.52, HIGHBAND,
         [](Modestruct &m) {
             m.rxdplflag = 1;
             m.rxdpl = 0754;
         },
         "FF FF FF FF FF DF 64 E0 FF BF FF E1 23 63 4C 25",
         [](const Recordfields &f) {
             EXPECT_EQ(f.rx.kind, SQUELCHDPL);
             EXPECT_EQ(f.rx.dpl, 0754u);
             EXPECT_FALSE(f.rx.inverted);
             EXPECT_FALSE(f.rx.mpl);
         }},
        {"tx PL", 146.52, 146.52, HIGHBAND,
         [](Modestruct &m) {
             m.txplflag = 1;
             m.txpl = 100.0;
         },
         "FF FF FF FF F1 B8 FF DF FF BF FF E1 23 63 4C 25",
         [](const Recordfields &f) {
             EXPECT_EQ(f.tx.kind, 1u);
             // A tone count is stored as its complement to 16383. Bytes F1 B8 hold 38F1 hex in
             // their low 14 bits, which is 14577, and 16383 - 14577 = 1806.
             EXPECT_EQ(f.tx.count & 0x1FFFu, 1806u);
         }},
        {"rx PL, count bit 13", 146.52, 146.52, HIGHBAND,
         [](Modestruct &m) {
             m.rxplflag = 1;
             m.rxpl = 254.1;
             m.rxmpl = 1;
         },
         "FF FF FF FF FF DF 48 03 FF BF FF E1 23 63 4C 25",
         [](const Recordfields &f) {
             EXPECT_EQ(f.rx.kind, 0u);
             // Bytes 48 03 give 0348 hex, or 840, and 16383 - 840 = 15543. That is above 8191, so
             // bit 13 is set and the whole count is compared.
             EXPECT_EQ(f.rx.count, 15543u);
             EXPECT_TRUE(f.rx.mpl);
         }},
        {"timeout and power", 146.52, 146.52, HIGHBAND,
         [](Modestruct &m) {
             m.timeout = 465;
             m.txpower = 0;
         },
         "FF FF FF FF FF DF FF DF 03 BF FF E1 23 63 4C 25",
         [](const Recordfields &f) {
             // Byte 8 holds five timeout bits, one power bit and two reference bits. The timeout
             // is stored as 31 less the number of 15-second steps: 465 is 31 steps and stores 0,
             // which with low power and reference code 3 gives 03. A timeout of 15 stores 30,
             // giving F7.
             EXPECT_EQ(f.timeout, 465);
             EXPECT_EQ(f.txpower, 0);
         }},
        {"timeout 15", 146.52, 146.52, HIGHBAND, [](Modestruct &m) { m.timeout = 15; },
         "FF FF FF FF FF DF FF DF F7 BF FF E1 23 63 4C 25",
         [](const Recordfields &f) { EXPECT_EQ(f.timeout, 15); }},
        {"reference 6250", 146.5125, 146.5125, HIGHBAND, [](Modestruct &m) { m.refreq = 6250; },
         "FF FF FF FF FF DF FF DF FC BF FF E3 12 E0 C2 19",
         [](const Recordfields &f) {
             // 146512500 is not a multiple of 5000 but is 23442 steps of 6250, so this reference
             // holds the frequency exactly.
             EXPECT_EQ(f.refcode, 0u);
             EXPECT_EQ(f.reffreq, 6250u);
             EXPECT_EQ(f.txhz, 146512500);
         }},
        {"reference 4166", 146.52, 146.52, HIGHBAND, [](Modestruct &m) { m.refreq = 4166; },
         "FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25",
         [](const Recordfields &f) { EXPECT_EQ(f.reffreq, 5000u); }},
        {"scan fields", 146.52, 146.52, HIGHBAND,
         [](Modestruct &m) {
             m.scantype = 0;
             m.tbscan = 1;
             m.p2scanmode = 7;
             m.npscansource = 0;
             m.squelchtype = 1;
             m.p1scanmode = 5;
         },
         "FF FF FF FF FF DF FF DF FF 06 24 E1 23 63 4C 25",
         [](const Recordfields &f) {
             EXPECT_EQ(f.scantype, 0u);
             EXPECT_EQ(f.tbscan, 1);
             // Byte 9 is 06: scan type 0, a clear bit for talkback scan on, and 6 + 1 = 7. Byte 10
             // is 24 hex, binary 0 01 00100: selectable source, squelch type 1, and 4 + 1 = 5.
             EXPECT_EQ(f.p2scanmode, 7u);
             EXPECT_EQ(f.npscansource, 0u);
             EXPECT_EQ(f.squelchtype, 1u);
             EXPECT_EQ(f.p1scanmode, 5u);
         }},
        {"scan modes beyond 32", 146.52, 146.52, HIGHBAND,
         [](Modestruct &m) {
             m.scantype = 1;
             m.p2scanmode = 33;
             m.p1scanmode = 0;
             m.squelchtype = 0;
         },
         "FF FF FF FF FF DF FF DF FF 60 9F E1 23 63 4C 25",
         [](const Recordfields &f) {
             EXPECT_EQ(f.scantype, 1u);
             // Only five bits are kept, so mode 33 wraps to 1 and mode 0 to 32.
             EXPECT_EQ(f.p2scanmode, 1u);
             EXPECT_EQ(f.p1scanmode, 32u);
             EXPECT_EQ(f.squelchtype, 0u);
         }},
        {"low band", 42.0, 42.0, LOWBAND, [](Modestruct &) {}, "FF FF FF FF FF DF FF DF FC BF FF 7A 53 0C 03 CA",
         [](const Recordfields &f) {
             EXPECT_EQ(f.txvbits, 1u);
             EXPECT_EQ(f.rxvbits, 2u);
             // In the low band the two lowest bits of byte 11 hold the extender setting instead of
             // a receive C: 7A ends in 2 for yes, and 7B in the next case ends in 3 for no.
             EXPECT_EQ(f.rxextender, 1);
             EXPECT_EQ(f.txk.a, 12u);
             EXPECT_EQ(f.txk.b, 320u);
             EXPECT_EQ(f.rxk.a, 58u);
             EXPECT_EQ(f.rxk.b, 240u);
             EXPECT_EQ(f.txhz, 42000000);
             EXPECT_EQ(f.rxhz, 42000000);
         }},
        {"low band, no extender", 42.0, 42.0, LOWBAND, [](Modestruct &m) { m.rxextender = 0; },
         "FF FF FF FF FF DF FF DF FC BF FF 7B 53 0C 03 CA",
         [](const Recordfields &f) {
             EXPECT_EQ(f.rxextender, 0);
             EXPECT_EQ(f.rxhz, 42000000);
         }},
        {"UHF ranges 2-5", 462.5625, 467.5625, UHF25, [](Modestruct &) {},
         "FF FF FF FF FF DF FF DF FC BF FF 62 55 84 EC 4B",
         [](const Recordfields &f) {
             EXPECT_EQ(f.txvbits, 1u);
             EXPECT_EQ(f.rxvbits, 0u);
             EXPECT_EQ(f.txhz, 462562500);
             EXPECT_EQ(f.rxhz, 467562500);
         }},
        {"800 band", 806.0125, 851.0125, BAND800, [](Modestruct &) {},
         "FF FF FF FF FF DF FF DF FC BF FF 31 54 2E C1 A9",
         [](const Recordfields &f) {
             EXPECT_EQ(f.txhz, 806012500);
             EXPECT_EQ(f.rxhz, 851012500);
         }},
        {"UHF range 1", 300.0, 310.0, UHF1, [](Modestruct &) {}, nullptr,
         [](const Recordfields &f) {
             EXPECT_EQ(f.txhz, 300000000);
             EXPECT_EQ(f.rxhz, 310000000);
         }},
    };
    for (auto &c : cases) {
        // Names the case in each failure message, including those raised inside its check
        // function.
        SCOPED_TRACE(c.name);
        Modestruct m = mode(c.tx, c.rx);
        // Applied after mode, so a tweak overrides the defaults but leaves the frequencies that
        // the splits below are computed from.
        c.tweak(m);
        Modebytes r = encodemode(firstsplits(defaultsettings, tohertz(c.tx), tohertz(c.rx)), m);
        if (c.bytes != nullptr) {
            EXPECT_EQ(hex(r), c.bytes);
        }
        // The band must be supplied, since the same bits are read by different fields and formulas
        // from band to band.
        c.check(readrecord(r.data(), c.b));
    }
}

// Counters of all ones: no frequency in that direction.
TEST(readrecord, nofrequency)
{
    Modebytes r = bytes("FF FF FF FF FF DF FF DF FF BF FF FF FF FF FF FF");
    Recordfields f = readrecord(r.data(), HIGHBAND);
    EXPECT_TRUE(f.txk.null);
    EXPECT_TRUE(f.rxk.null);
    // All ones in the six-bit A counter and the ten-bit B counter are 63 and 1023, the largest
    // values they hold.
    EXPECT_EQ(f.txk.a, 63u);
    EXPECT_EQ(f.txk.b, 1023u);
    // FE clears one bit in a low nibble, which belongs to the receive counters. Transmit stays
    // null while receive does not, so the two directions are judged separately.
    Modebytes half = bytes("FF FF FF FF FF DF FF DF FF BF FF FF FF FF FE FF");
    EXPECT_TRUE(readrecord(half.data(), HIGHBAND).txk.null);
    EXPECT_FALSE(readrecord(half.data(), HIGHBAND).rxk.null);
    // Code 1 has no reference frequency: the counters stand for 0 Hz of VCO.
    Modebytes code1 = bytes("FF FF FF FF FF DF FF DF FD BF FF E1 23 63 4C 25");
    Recordfields c = readrecord(code1.data(), HIGHBAND);
    EXPECT_EQ(c.reffreq, 0u);
    EXPECT_EQ(c.txhz, 0);
    // The result is signed: with a VCO of 0 Hz, taking off the high band's 53900000 Hz IF leaves a
    // negative frequency.
    EXPECT_EQ(c.rxhz, -53900000);
}

// The frequency a band's formulas read from the counters: the high band's
// receive IF above, UHF ranges 2-5 below, the 800 band halved.
TEST(counterhz, byband)
{
    Modebytes r = bytes("FF FF FF FF FF DF FF DF FF BF FF E1 23 63 4C 25");
    EXPECT_EQ(counterhz(r.data(), HIGHBAND, true, 5000), 146520000);
    EXPECT_EQ(counterhz(r.data(), HIGHBAND, false, 5000), 146520000);
    EXPECT_EQ(counterhz(r.data(), UHF1, false, 5000), 146520000);
    EXPECT_EQ(counterhz(r.data(), UHF25, true, 5000), 146520000);
    // 200420000 is the receive VCO, 40084 steps of 5000. The high band subtracts the IF from it to
    // get 146520000, while this band adds it.
    EXPECT_EQ(counterhz(r.data(), UHF25, false, 5000), 200420000 + 53900000);
    EXPECT_EQ(counterhz(r.data(), BAND800, true, 5000), 2 * 146520000);
    // Only the VCO is doubled; the IF is added once, after the doubling.
    EXPECT_EQ(counterhz(r.data(), BAND800, false, 5000), 2 * 200420000 + 53900000);
    // The low band reads the counters without the prescaler.
    Modebytes low = bytes("FF FF FF FF FF DF FF DF FC BF FF 7A 53 0C 03 CA");
    EXPECT_EQ(counterhz(low.data(), LOWBAND, true, 6250), 42000000);
    EXPECT_EQ(counterhz(low.data(), LOWBAND, false, 6250), 42000000);
    // The same low band bytes read by the high band's formula: A and B are weighted by 192 and
    // 189, and the stored C of 3 adds 2.
    EXPECT_EQ(counterhz(low.data(), HIGHBAND, true, 6250), 6250LL * (192 * 12 + 189 * 320 + 2));
}

TEST(squelchpair, codesandcounts)
{
    // Every code's digits come back through the digit table.
    for (unsigned code = 0; code < 0777; code++) {
        Modestruct m = mode(146.52, 146.52);
        m.txdplflag = 1;
        m.txdpl = static_cast<int>(code);
        m.rxplflag = 1;
        m.rxpl = 67.0;
        Modebytes r = encodemode(firstsplits(defaultsettings, 146520000, 146520000), m);
        Recordfields f = readrecord(r.data(), HIGHBAND);
        // Code 0 decodes as no squelch even though the mode's DPL flag is set, so there are no
        // digits to compare.
        if (code == 0) {
            EXPECT_EQ(f.tx.kind, SQUELCHNONE);
            continue;
        }
        EXPECT_EQ(f.tx.kind, SQUELCHDPL) << std::oct << code;
        EXPECT_EQ(f.tx.dpl, code) << std::oct << code;
        // dplookup must agree with the three low bits the encoder stored for the same code.
        EXPECT_EQ(f.tx.second & 7u, dplookup(static_cast<int>(code))) << std::oct << code;
        EXPECT_EQ(f.rx.count, 4098u);
    }
    EXPECT_EQ(dplcode(0x1B, 0xF9), 023u);
    // Masked to 14 bits, the second byte B8 becomes 38; its top two bits are no part of the count.
    EXPECT_EQ(tonecount(0xF1, 0xB8), 16383u - 0x38F1u);
}

// What calcbits writes, readrecord reads: random modes of every band with
// frequencies on the raster of the reference frequency they ask for.
TEST(readrecord, readsbackwhatcalcbitswrites)
{
    // The 800 band halves its VCO frequencies: its raster is two steps.
    struct Range {
        band b;
        long long lo, hi;
        int ref;
        // Spacing of the random frequencies in Hz. For the 800 band, a step of 12500 moves the
        // halved VCO by 6250, one step of its reference; a 6250 step would fall between two
        // counter values.
        int step;
    } ranges[] = {
        {LOWBAND, 30000000, 50000000, 5000, 5000},     {HIGHBAND, 136000000, 174000000, 5000, 5000},
        {UHF1, 380000000, 400000000, 6250, 6250},      {UHF25, 450000000, 512000000, 6250, 6250},
        {BAND800, 806000000, 824000000, 6250, 12500},  {BAND800, 851000000, 869000000, 6250, 12500},
    };
    Random rnd(18);
    for (int i = 0; i < 3000; i++) {
        const Range &g = rnd.pick(ranges);
        long long tx = g.lo + g.step * rnd.below((g.hi - g.lo) / g.step);
        long long rx = g.lo + g.step * rnd.below((g.hi - g.lo) / g.step);
        Modestruct m = mode(exactvalue(tx), exactvalue(rx));
        m.refreq = g.ref;
        m.scantype = static_cast<int>(rnd.below(4));
        m.tbscan = static_cast<int>(rnd.below(2));
        m.p1scanmode = static_cast<int>(rnd.between(1, 32));
        m.p2scanmode = static_cast<int>(rnd.between(1, 32));
        m.npscansource = static_cast<int>(rnd.below(2));
        // Type 2 is left out; it is the value for which fieldword has no word.
        constexpr int squelch[] = {0, 1, 3};
        m.squelchtype = rnd.pick(squelch);
        // Multiples of 15 up to 465, exactly the 32 values that five bits can store.
        m.timeout = 15 * static_cast<int>(rnd.below(32));
        m.txpower = static_cast<int>(rnd.below(2));
        m.txmpl = static_cast<int>(rnd.below(2));
        m.rxmpl = static_cast<int>(rnd.below(2));
        m.rxextender = static_cast<int>(rnd.below(2));
        m.txplflag = 1;
        m.txpl = 100.0;
        m.rxdplflag = 1;
        // Starts at 1 because code 0 would read back as no squelch.
        m.rxdpl = static_cast<int>(rnd.between(1, 0777));
        m.rxdplinv = static_cast<int>(rnd.below(2));
        unsigned list = 0;
        for (int k = 0; k < 4; k++) {
            auto e = static_cast<int>(rnd.between(1, 32));
            m.npscanlist[m.scanlistsize++] = e;
            // The same mode may be drawn more than once. The record has one bit per mode, so
            // duplicates merge, and the expected word is built by or rather than by adding.
            list |= 1u << (e - 1);
        }
        SCOPED_TRACE(testing::Message() << tx << " " << rx << " " << g.ref);
        Modebytes r = encodemode(firstsplits(defaultsettings, static_cast<unsigned>(tx), static_cast<unsigned>(rx)), m);
        Recordfields f = readrecord(r.data(), g.b);
        // ASSERT ends the test at the first mismatch, so one fault does not repeat over the
        // remaining random modes; the trace above gives the frequencies and the reference.
        ASSERT_EQ(f.txhz, tx);
        ASSERT_EQ(f.rxhz, rx);
        ASSERT_EQ(f.reffreq, static_cast<unsigned>(g.ref));
        ASSERT_EQ(f.txhz, heldtx(static_cast<unsigned>(tx), g.b, static_cast<unsigned>(g.ref)));
        ASSERT_EQ(f.rxhz, heldrx(static_cast<unsigned>(rx), g.b, static_cast<unsigned>(g.ref)));
        ASSERT_EQ(f.scanlist, list);
        ASSERT_EQ(f.scantype, static_cast<unsigned>(m.scantype));
        ASSERT_EQ(f.tbscan, m.tbscan);
        ASSERT_EQ(f.p1scanmode, static_cast<unsigned>(m.p1scanmode));
        ASSERT_EQ(f.p2scanmode, static_cast<unsigned>(m.p2scanmode));
        ASSERT_EQ(f.npscansource, static_cast<unsigned>(m.npscansource));
        ASSERT_EQ(f.squelchtype, static_cast<unsigned>(m.squelchtype));
        ASSERT_EQ(f.timeout, m.timeout);
        ASSERT_EQ(f.txpower, m.txpower);
        ASSERT_EQ(f.tx.count & 0x1FFFu, 1806u);
        ASSERT_EQ(f.tx.mpl, m.txmpl == 1);
        ASSERT_EQ(f.rx.mpl, m.rxmpl == 1);
        ASSERT_EQ(f.rx.dpl, static_cast<unsigned>(m.rxdpl));
        ASSERT_EQ(f.rx.inverted, m.rxdplinv == 1);
        // Outside the low band those bits belong to other fields, so the extender setting cannot
        // be read back.
        if (g.b == LOWBAND) {
            ASSERT_EQ(f.rxextender, m.rxextender);
        }
        unsigned txv;
        unsigned rxv;
        // Given the same splits and frequencies as encodemode above, selvbits fills both variables
        // with the V bits that the record must hold.
        selvbits(firstsplits(defaultsettings, static_cast<unsigned>(tx), static_cast<unsigned>(rx)),
                 static_cast<unsigned>(tx), static_cast<unsigned>(rx), &txv, &rxv);
        ASSERT_EQ(f.txvbits, txv);
        ASSERT_EQ(f.rxvbits, rxv);
    }
}

} // namespace

namespace {

// The modes the record's scan fields hold: 1 to 32, the rest folded onto
// them, as the scan word and the priority fields encode them.
TEST(heldscanmode, foldsontothirtytwo)
{
    struct {
        int mode;
        int held;
    } cases[] = {{1, 1}, {32, 32}, {0, 32}, {33, 1}, {40, 8}, {-1, 31}, {64, 32}, {65, 1}};
    for (auto &c : cases) {
        EXPECT_EQ(heldscanmode(c.mode), c.held) << c.mode;
        Modestruct m = mode(146.52, 146.52);
        m.scantype = 0;
        m.p1scanmode = c.mode;
        m.p2scanmode = c.mode;
        m.scanlistsize = 1;
        m.npscanlist[0] = c.mode;
        // The encoded bytes are a temporary that lasts only until the end of this statement, so
        // the decoded fields must not point into them.
        Recordfields f = readrecord(encodemode(firstsplits(defaultsettings, 146520000, 146520000), m).data(), HIGHBAND);
        EXPECT_EQ(f.p1scanmode, static_cast<unsigned>(c.held)) << c.mode;
        EXPECT_EQ(f.p2scanmode, static_cast<unsigned>(c.held)) << c.mode;
        // held - 1 runs from 0 to 31, and the unsigned 1 keeps the shift into bit 31 well defined.
        EXPECT_EQ(f.scanlist, 1u << (c.held - 1)) << c.mode;
    }
}

TEST(fitshertz, thirtytwobits)
{
    EXPECT_TRUE(fitshertz(0.0));
    // The argument is in MHz: this is 4294967295 Hz, the largest 32-bit unsigned value, and the
    // next line is 1 Hz more.
    EXPECT_TRUE(fitshertz(4294.967295));
    EXPECT_FALSE(fitshertz(4294.967296));
    EXPECT_FALSE(fitshertz(5000.0));
    EXPECT_FALSE(fitshertz(HUGE_VAL));
    // Every ordered comparison with NaN is false, so a range test written as a rejection of values
    // too small or too large would let it pass.
    EXPECT_FALSE(fitshertz(std::nan("")));
}

} // namespace
