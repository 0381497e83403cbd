// Exact decoding (vellorydecode -e), tried as the technician's loop: an
// image goes through the decoder and the decoded file through the generator
// again.
//
// Description files the generator reads without complaint, random for each
// band, must come back as the same image, in every input form, with nothing
// said on standard error. Records the generator never wrote (random bytes,
// encoded records with bits flipped) must come back identical except where
// standard error names the mode and the field: every bit that changes lies in
// a field named for its mode, and every field named does change.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runprogram.h"
#include "testrandom.h"

namespace fs = std::filesystem;

namespace {

// One run of a built program in dir: its status (-1 if a signal ended it)
// and its output.
Runresult run(const fs::path &dir, const std::vector<std::string> &argv, const std::string &input)
{
    return runprogram(argv[0], argv, {dir, dir, input, {}});
}

// The header lines hold the date; the rest of the decoded file is compared.
std::string withoutheader(const std::string &text)
{
    size_t p = 0;
    for (int i = 0; i < 5 && p != std::string::npos; i++)
        p = text.find('\n', p) + 1;
    return p == 0 ? text : text.substr(p);
}

// ---- Description files the generator takes as written -----------------------

struct Band {
    const char *name;
    const char *option;
    long long lo, hi;           // hertz
    int refdefault;
};

const Band bands[] = {
    {"low band", "-L", 0, 99999999, 6250},
    {"high band", "-H", 100000000, 249999999, 5000},
    {"UHF range 1", "-U", 250000000, 419999999, 6250},
    {"UHF ranges 2-5", "-W", 420000000, 549999999, 6250},
    {"800 band", "-8", 550000000, 949999999, 6250},
};

std::string tone(Random &rnd, bool tx)
{
    long long lo = tx ? 1810 : 6120;
    long long hi = tx ? 9071 : 26780;
    switch (rnd.below(8)) {
    case 0: {
        // Out of range: the 254.1 Hz code. Zero: no code at all.
        const char *odd[] = {"10.0", "1000.0", "61.1", "300.0", "0.0", "18.1", "907.1", "61.2", "267.8"};
        return rnd.pick(odd);
    }
    case 1: {
        long long t = rnd.between(lo, hi);
        return std::to_string(t / 100) + "." + std::to_string(t % 100 / 10) + std::to_string(t % 10);
    }
    case 2: {
        long long t = rnd.between(lo, hi) / 10;
        return std::to_string(t / 10) + "." + std::to_string(t % 10);
    }
    default:
        return rnd.pick(standardtones);
    }
}

// A multiple of step in lo..hi, often at an end or next to a split.
long long onraster(Random &rnd, long long lo, long long hi, long long step, const std::vector<long long> &near)
{
    long long first = (lo + step - 1) / step * step;
    long long last = hi / step * step;
    if (!near.empty() && rnd.chance(25)) {
        long long s = near[static_cast<size_t>(rnd.below(static_cast<long long>(near.size())))];
        long long v = s / step * step + step * rnd.between(-1, 1);
        if (v >= first && v <= last)
            return v;
    }
    if (rnd.chance(10))
        return rnd.chance(50) ? first : last;
    return first + step * rnd.below((last - first) / step + 1);
}

struct Described {
    std::string text;
    int band;
};

// wide: also what only a careful reading brings back, in a share of the
// files and modes: a greffreq other than the three reference frequencies
// (1.0 among them), modes without a transmit or a receive frequency or both,
// and DPL codes of four digits.
Described randomfile(Random &rnd, int band, bool wide = false)
{
    const Band &b = bands[static_cast<size_t>(band)];
    std::string text;
    const int sizes[] = {1, 2, 4, 16, 32, 33, 100, 128, 129, 200, 255, 256};
    int nmodes = rnd.chance(20) ? static_cast<int>(rnd.between(1, 256)) : rnd.pick(sizes);
    text += "nmodes " + std::to_string(nmodes) + ";\n";
    int greffreq = -1;
    // A greffreq that no reffreq names: a channel step large enough that
    // the divider's counters hold the ratio of every frequency of the band
    // without wrapping (smaller ones are the cases of the table).
    if (wide && rnd.chance(60)) {
        const int odd[] = {3125, 7500, 10000, 12500, 15000, 20000, 25000, 30000};
        greffreq = rnd.pick(odd);
        text += "greffreq " + std::to_string(greffreq) + ".0;\n";
    } else if (rnd.chance(20)) {
        const int refs[] = {4166, 5000, 6250};
        greffreq = rnd.pick(refs);
        text += "greffreq " + std::to_string(greffreq) + (rnd.chance(30) && greffreq == 4166 ? ".67;\n" : ".0;\n");
    }
    // Where the range bits turn: the split settings written, else the
    // defaults.
    std::vector<long long> near;
    if (band == 0) {
        const char *names[] = {"lbvco1splittx", "lbvco2splittx", "lbvco3splittx",
                               "lbvco1splitrx", "lbvco2splitrx", "lbvco3splitrx"};
        const long long defaults[] = {40200000, 50000000, 59000000, 38100000, 47100000, 56900000};
        for (int k = 0; k < 6; k++) {
            long long v = defaults[k];
            if (rnd.chance(25)) {
                v = rnd.chance(50) ? rnd.between(30000000, 70000000) : 100000 * rnd.between(300, 700);
                text += std::string(names[k]) + " " + std::to_string(v) + ".0;\n";
            }
            near.push_back(v);
        }
    } else if (band != 4) {
        for (const char *name : {"txvcosplit", "rxvcosplit"}) {
            if (rnd.chance(35)) {
                long long v = rnd.chance(50) ? rnd.between(b.lo, b.hi) : rnd.between(b.lo, b.hi) / 100000 * 100000;
                text += std::string(name) + " " + mhz(v) + ";\n";
                near.push_back(v);
            }
        }
        const long long defaults[] = {0, 161800000, 150000000, 459500000, 459500000};
        near.push_back(defaults[band]);
        if (band == 1)
            near.push_back(150000000);
    } else {
        near.push_back(825000000);
    }
    int count = static_cast<int>(rnd.between(1, std::min(nmodes, 40)));
    std::set<int> numbers;
    while (static_cast<int>(numbers.size()) < count)
        numbers.insert(static_cast<int>(rnd.between(1, nmodes)));
    for (int n : numbers) {
        std::vector<std::string> s;
        int ref = greffreq != -1 ? greffreq : b.refdefault;
        if (rnd.chance(50)) {
            const int refs[] = {4166, 5000, 6250};
            ref = rnd.pick(refs);
            s.push_back("reffreq " + std::to_string(ref));
        }
        // On the reference frequency's raster, as the divider keeps it;
        // the 800 band divides half the transmit frequency.
        long long txstep = band == 4 ? 2 * ref : ref;
        long long tx = onraster(rnd, b.lo, b.hi, txstep, near);
        long long rx = onraster(rnd, b.lo, b.hi, ref, near);
        if (band == 4 && rnd.chance(5))
            tx = 550000000;
        // Transmit only, receive only, or neither.
        long long leftout = wide ? rnd.below(8) : 0;
        if ((band != 0 || rnd.chance(90)) && leftout != 1 && leftout != 3)
            s.push_back("txfreq " + mhz(tx));
        if ((band != 0 || rnd.chance(90)) && leftout != 2 && leftout != 3)
            s.push_back("rxfreq " + mhz(rx));
        for (const char *dir : {"tx", "rx"}) {
            switch (rnd.below(3)) {
            case 0:
                s.push_back(std::string(dir) + "pl " + tone(rnd, dir[0] == 't'));
                break;
            case 1: {
                char code[8];
                snprintf(code, sizeof code, "%03llo", rnd.below(wide && rnd.chance(30) ? 07777 + 1 : 0777 + 1));
                s.push_back(std::string(dir) + "dpl " + code);
                if (rnd.chance(40))
                    s.push_back(std::string(dir) + "dplinv yes");
                break;
            }
            default:
                break;
            }
            if (rnd.chance(40))
                s.push_back(std::string(dir) + "mpl " + (rnd.chance(50) ? "yes" : "no"));
        }
        if (rnd.chance(50))
            s.push_back("timeout " + std::to_string(15 * rnd.below(32)));
        if (rnd.chance(30))
            s.push_back("txpower low");
        if (rnd.chance(60)) {
            const char *types[] = {"none", "nonpri", "sglpri", "dblpri"};
            s.push_back(std::string("scantype ") + rnd.pick(types));
        }
        if (rnd.chance(30))
            s.push_back(std::string("tbscan ") + (rnd.chance(50) ? "yes" : "no"));
        for (const char *key : {"p1scanmode ", "p2scanmode "})
            if (rnd.chance(40))
                s.push_back(key + std::to_string(rnd.chance(80) ? rnd.between(1, 32) : rnd.between(0, 300)));
        if (rnd.chance(30))
            s.push_back(std::string("npscansource ") + (rnd.chance(50) ? "selectable" : "fixed"));
        if (rnd.chance(30)) {
            const char *types[] = {"stdstd", "andstd", "andor"};
            s.push_back(std::string("squelchtype ") + rnd.pick(types));
        }
        if (rnd.chance(40)) {
            std::string list = "npscanlist";
            for (long long k = rnd.below(8); k > 0; k--)
                list += " " + std::to_string(rnd.below(41));
            s.push_back(list);
        }
        if (rnd.chance(40))
            s.push_back(std::string("rxextender ") + (rnd.chance(60) ? "no" : "yes"));
        if (rnd.chance(40))
            s.push_back("label \"channel " + std::to_string(n) + "\"");
        std::shuffle(s.begin(), s.end(), rnd.gen);
        text += "mode " + std::to_string(n) + " {\n";
        for (const std::string &stmt : s)
            text += "\t" + stmt + ";\n";
        text += "};\n";
    }
    return {text, band};
}

class Exact : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::path(testing::TempDir()) / "exactXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The binary image in the form of a decoder option: hex lines, or
// S-records as the generator writes them.
std::string inform(const std::string &image, const std::string &option)
{
    if (option == "-b")
        return image;
    std::string out = option == "-s" ? "S00D000076656C6C6F727967656EAB\n" : "";
    char b[16];
    auto records = static_cast<unsigned>(image.size() / 16);
    for (unsigned r = 0; r < records; r++) {
        unsigned address = 16 * r;
        unsigned sum = 0x13 + (address >> 8 & 0xFF) + (address & 0xFF);
        if (option == "-s") {
            snprintf(b, sizeof b, "S113%04X", address);
            out += b;
        }
        for (size_t i = 0; i < 16; i++) {
            auto v = static_cast<unsigned char>(image[16 * r + i]);
            sum += v;
            snprintf(b, sizeof b, option == "-s" ? "%02X" : i ? " %02X" : "%02X", v);
            out += b;
        }
        if (option == "-s") {
            snprintf(b, sizeof b, "%02X", ~sum & 0xFF);
            out += b;
        }
        out += "\n";
    }
    if (option == "-s") {
        snprintf(b, sizeof b, "%04X", records);
        unsigned sum = 3 + (records >> 8 & 0xFF) + (records & 0xFF);
        out += "S503" + std::string(b);
        snprintf(b, sizeof b, "%02X", ~sum & 0xFF);
        out += std::string(b) + "\nS9030000FC\n";
    }
    return out;
}

// One band a test, so that the bands run side by side.
class Exactband : public Exact, public testing::WithParamInterface<int> {};

TEST_P(Exactband, DescriptionFilesComeBackAsTheSameImage)
{
    constexpr int ncases = 30;
    Random rnd(20261222 + static_cast<uint64_t>(GetParam()));
    const char *forms[] = {"-b", "-h", "-s"};
    int failures = 0;
    for (int i = 0; i < ncases && failures < 3; i++) {
        Described d = randomfile(rnd, GetParam());
        const Band &b = bands[static_cast<size_t>(d.band)];
        Runresult image = run(dir, {VELLORYGEN_PATH, "-b"}, d.text);
        ASSERT_EQ(image.status, 0) << image.err << d.text;
        std::string first;
        for (const char *form : forms) {
            Runresult dec = run(dir, {VELLORYDECODE_PATH, "-e", b.option, form}, inform(image.out, form));
            std::string where = std::string("case ") + std::to_string(i) + ", " + b.name + ", decoded with -e " +
                                b.option + " " + form + "\n";
            EXPECT_EQ(dec.status, 0) << where;
            EXPECT_EQ(dec.err, "") << where << "description file:\n" << d.text << "decoded:\n" << dec.out;
            if (first.empty()) {
                first = dec.out;
                Runresult again = run(dir, {VELLORYGEN_PATH, "-b"}, dec.out);
                EXPECT_EQ(again.status, 0) << where << again.err;
                if (again.out != image.out) {
                    failures++;
                    ADD_FAILURE() << where << "the image does not come back\ndescription file:\n"
                                  << d.text << "decoded:\n" << dec.out;
                }
            } else {
                EXPECT_EQ(withoutheader(dec.out), withoutheader(first)) << where;
            }
            if (dec.err != "")
                failures++;
        }
    }
}

std::string bandname(const testing::TestParamInfo<int> &param)
{
    const char *names[] = {"lowband", "highband", "uhf1", "uhf25", "band800"};
    return names[param.param];
}

INSTANTIATE_TEST_SUITE_P(Bands, Exactband, testing::Range(0, 5), bandname);

// Files the generator takes whose images come back only through a careful
// reading: a frequency left out, a DPL code of more than three digits, a
// greffreq that no reffreq names, down to 1 Hz, under which the counters
// wrap.
struct Rebuilt {
    const char *name;
    const char *option;
    const char *text;
};

const Rebuilt rebuilt[] = {
    {"txonlyuhf", "-W", "nmodes 1;\nmode 1 { txfreq 460.0; };\n"},
    {"txonly800", "-8", "nmodes 1;\nmode 1 { txfreq 851.0125; };\n"},
    {"emptyblock800", "-8", "nmodes 1;\nmode 1 { };\n"},
    {"rxonlyuhf1", "-U", "nmodes 1;\nmode 1 { rxfreq 300.0; };\n"},
    {"rxonlyattheedge", "-H", "nmodes 1;\nmode 1 { rxfreq 100.0; reffreq 4166; };\n"},
    {"extenderwithoutrx", "-H", "nmodes 1;\nmode 1 { rxextender yes; };\n"},
    {"txdpl1023", "-H", "nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; txdpl 1023; };\n"},
    {"txdpl7411rxdpl1000", "-H", "nmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; txdpl 7411; rxdpl 1000; };\n"},
    {"greffreq1", "-H", "greffreq 1.0;\nnmodes 1;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\n"},
    {"greffreq1threemodes", "-H",
     "greffreq 1.0;\nnmodes 3;\nmode 1 { txfreq 146.52; rxfreq 146.52; };\nmode 2 { txfreq 147.0; rxfreq 147.6; };\n"
     "mode 3 { txfreq 144.39; rxfreq 144.39; reffreq 5000; };\n"},
    {"greffreq1band800", "-8",
     "greffreq 1.0;\nnmodes 2;\nmode 1 { txfreq 851.5; rxfreq 806.5; };\nmode 2 { txfreq 860.0; };\n"},
    {"greffreq3lowband", "-L",
     "greffreq 3.0;\nnmodes 2;\nmode 1 { txfreq 46.5; rxfreq 46.5; };\nmode 2 { rxfreq 42.0; };\n"},
    {"greffreq1emptyblock", "-W", "greffreq 1.0;\nnmodes 1;\nmode 1 { };\n"},
    {"greffreq12500", "-H",
     "greffreq 12500.0;\nnmodes 2;\nmode 1 { txfreq 146.5; rxfreq 146.5; };\nmode 2 { txfreq 147.0; rxfreq 147.6; };\n"},
    {"greffreqhalvingedge", "-8", "greffreq 30000.0;\nnmodes 1;\nmode 1 { txfreq 912.0; rxfreq 550.02; };\n"},
    // A value no channel step gives, found by the 800 band's fixed turn of
    // the transmit VCO range at 825 MHz.
    {"greffreq17000band800", "-8",
     "greffreq 17000.0;\nnmodes 3;\nmode 1 { txfreq 850.0; rxfreq 805.0; };\nmode 2 { txfreq 816.0; rxfreq 812.6; };\n"
     "mode 3 { txfreq 901.0; rxfreq 846.6; };\n"},
    // The receive counters all 1, as a record without a frequency holds them.
    {"greffreqcountersallone", "-H", "greffreq 20000.0;\nnmodes 1;\nmode 1 { txfreq 240.88; rxfreq 184.26; };\n"},
};

class Exactrebuilt : public Exact, public testing::WithParamInterface<Rebuilt> {};

TEST_P(Exactrebuilt, ComesBackByteForByte)
{
    const Rebuilt &c = GetParam();
    Runresult image = run(dir, {VELLORYGEN_PATH, "-b"}, c.text);
    ASSERT_EQ(image.status, 0) << image.err;
    Runresult dec = run(dir, {VELLORYDECODE_PATH, "-e", c.option, "-b"}, image.out);
    EXPECT_EQ(dec.status, 0);
    EXPECT_EQ(dec.err, "") << dec.out;
    Runresult again = run(dir, {VELLORYGEN_PATH, "-b"}, dec.out);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, image.out) << "decoded:\n" << dec.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, Exactrebuilt, testing::ValuesIn(rebuilt),
                         [](const testing::TestParamInfo<Rebuilt> &i) { return std::string(i.param.name); });

// The same with the wide files: every statement of the language, greffreq
// 1.0 and others no reffreq names, transmit-only and receive-only modes and
// empty blocks, DPL codes of four digits.
class Exactwide : public Exact, public testing::WithParamInterface<int> {};

TEST_P(Exactwide, EveryStatementComesBackAsTheSameImage)
{
    constexpr int ncases = 30;
    Random rnd(20261224 + static_cast<uint64_t>(GetParam()));
    int failures = 0;
    for (int i = 0; i < ncases && failures < 3; i++) {
        Described d = randomfile(rnd, GetParam(), true);
        const Band &b = bands[static_cast<size_t>(d.band)];
        Runresult image = run(dir, {VELLORYGEN_PATH, "-b"}, d.text);
        ASSERT_EQ(image.status, 0) << image.err << d.text;
        Runresult dec = run(dir, {VELLORYDECODE_PATH, "-e", b.option, "-b"}, image.out);
        std::string where = std::string("case ") + std::to_string(i) + ", " + b.name + "\n";
        EXPECT_EQ(dec.status, 0) << where;
        Runresult again = run(dir, {VELLORYGEN_PATH, "-b"}, dec.out);
        EXPECT_EQ(again.status, 0) << where << again.err;
        if (dec.err != "" || again.out != image.out) {
            failures++;
            ADD_FAILURE() << where << "the image does not come back\n" << dec.err << "description file:\n"
                          << d.text << "decoded:\n" << dec.out;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, Exactwide, testing::Range(0, 5), bandname);

// ---- Records the generator never wrote ---------------------------------------

using Record = std::array<unsigned, 16>;

std::string hexline(const Record &r)
{
    std::string s;
    char b[4];
    for (size_t i = 0; i < r.size(); i++) {
        snprintf(b, sizeof b, i ? " %02X" : "%02X", r[i]);
        s += b;
    }
    return s + "\n";
}

std::vector<Record> parsehex(const std::string &text)
{
    std::vector<Record> v;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        Record r{};
        for (unsigned &e : r)
            s >> std::hex >> e;
        v.push_back(r);
    }
    return v;
}

// The fields of the record layout, as the warnings name them.
struct Fieldbits {
    const char *name;
    std::array<unsigned, 16> mask;
};

const std::vector<Fieldbits> layout(bool lowband)
{
    std::vector<Fieldbits> f = {
        {"npscanlist", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"tx squelch code", {0, 0, 0, 0, 0xFF, 0x7F}},
        {"txmpl", {0, 0, 0, 0, 0, 0x80}},
        {"rx squelch code", {0, 0, 0, 0, 0, 0, 0xFF, 0x7F}},
        {"rxmpl", {0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"timeout", {0, 0, 0, 0, 0, 0, 0, 0, 0xF8}},
        {"txpower", {0, 0, 0, 0, 0, 0, 0, 0, 0x04}},
        {"reffreq", {0, 0, 0, 0, 0, 0, 0, 0, 0x03}},
        {"scantype", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {"tbscan", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20}},
        {"p2scanmode", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1F}},
        {"npscansource", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"squelchtype", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x60}},
        {"p1scanmode", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1F}},
        {"tx VCO range", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {"rx VCO range", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0C}},
        {"txfreq", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x30, 0xF0, 0xF0, 0xF0, 0xF0}},
    };
    if (lowband) {
        f.push_back({"rxfreq", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0F, 0x0F, 0x0F, 0x0F}});
        f.push_back({"rxextender", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x03}});
    } else {
        f.push_back({"rxfreq", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x0F, 0x0F, 0x0F, 0x0F}});
    }
    return f;
}

TEST_F(Exact, ForeignRecordsAreNamedWhereTheyChange)
{
    constexpr int nimages = 40;
    constexpr int perimage = 40;
    Random rnd(611);
    // Encoded records to flip bits in: one description file per band.
    std::vector<std::vector<Record>> encoded;
    for (int band = 0; band < 5; band++) {
        Runresult img = run(dir, {VELLORYGEN_PATH, "-x"}, randomfile(rnd, band).text);
        std::vector<Record> all;
        for (const Record &r : parsehex(img.out))
            if (r != Record{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
                all.push_back(r);
        encoded.push_back(all);
    }
    // Of random records and of flipped ones: how many, how many identical.
    int records[2] = {0, 0};
    int identical[2] = {0, 0};
    std::map<std::string, std::array<int, 2>> named;
    for (int i = 0; i < nimages; i++) {
        int band = i % 5;
        std::vector<Record> image;
        std::vector<int> kind;
        std::string hex;
        for (int k = 0; k < perimage; k++) {
            Record r{};
            const std::vector<Record> &pool = encoded[static_cast<size_t>(band)];
            kind.push_back(rnd.chance(50) || pool.empty() ? 0 : 1);
            if (kind.back() == 0) {
                for (unsigned &e : r)
                    e = static_cast<unsigned>(rnd.below(256));
            } else {
                r = pool[static_cast<size_t>(rnd.below(static_cast<long long>(pool.size())))];
                for (long long flips = rnd.between(1, 3); flips > 0; flips--)
                    r[static_cast<size_t>(rnd.below(16))] ^= 1u << rnd.below(8);
            }
            image.push_back(r);
            hex += hexline(r);
        }
        Runresult dec = run(dir, {VELLORYDECODE_PATH, "-e", bands[band].option}, hex);
        ASSERT_EQ(dec.status, 0) << dec.err;
        Runresult again = run(dir, {VELLORYGEN_PATH, "-x"}, dec.out);
        ASSERT_EQ(again.status, 0) << again.err << dec.out;
        std::vector<Record> back = parsehex(again.out);
        ASSERT_EQ(back.size(), image.size()) << dec.out;

        // mode -> fields named for it
        std::map<int, std::set<std::string>> warned;
        std::istringstream err(dec.err);
        std::string line;
        while (std::getline(err, line)) {
            int mode = 0;
            char field[64] = "";
            ASSERT_EQ(sscanf(line.c_str(), "mode %d: %63[^:]: the image holds ", &mode, field), 2) << line;
            warned[mode].insert(field);
        }
        std::vector<Fieldbits> fields = layout(band == 0);
        for (size_t k = 0; k < image.size(); k++) {
            int mode = static_cast<int>(k) + 1;
            records[kind[k]]++;
            if (image[k] == back[k])
                identical[kind[k]]++;
            std::array<unsigned, 16> covered{};
            for (const Fieldbits &f : fields) {
                bool changed = false;
                for (size_t j = 0; j < 16; j++)
                    changed = changed || ((image[k][j] ^ back[k][j]) & f.mask[j]) != 0;
                bool isnamed = warned[mode].count(f.name) != 0;
                EXPECT_EQ(changed, isnamed) << "mode " << mode << ", field " << f.name << ", band "
                                            << bands[band].name << ": record " << hexline(image[k])
                                            << "comes back as " << hexline(back[k]) << dec.err;
                if (isnamed) {
                    named[f.name][static_cast<size_t>(kind[k])]++;
                    for (size_t j = 0; j < 16; j++)
                        covered[j] |= f.mask[j];
                }
            }
            for (size_t j = 0; j < 16; j++)
                EXPECT_EQ((image[k][j] ^ back[k][j]) & ~covered[j], 0u)
                    << "mode " << mode << ": byte " << j << " changes outside the fields named";
        }
    }
    std::cout << "identical: " << identical[0] << " of " << records[0] << " random records, " << identical[1]
              << " of " << records[1] << " encoded records with bits flipped; fields named, in each:\n";
    for (const auto &[name, n] : named)
        std::cout << "  " << n[0] << "\t" << n[1] << "\t" << name << "\n";
}

} // namespace
