// The round trip of a technician who decodes an image read from a radio and
// generates it again: a description file goes through vellorygen, its image
// through vellorydecode with the band the file is written for, and the
// decoded file, after the global statements of the first file (the decoder
// prints none), through vellorygen once more. Every mode the first file
// defines must get the same record in both images, except for what the
// decoded file cannot carry; each such difference is named below, with the
// reason, and allowed only in the case that shows it, as the exact value the
// second image must then hold wherever that value follows from the decoded
// file, and as bits left unchecked only where it does not.
//
// The cases are random description files from a fixed seed, one band each,
// over the band's edges and VCO splits, standard and non-standard tones, DPL
// codes in and out of the extra-bits table, scan types and lists, time-outs,
// reference frequencies and global settings; a table of small fixed cases
// shows each difference on its own. A failing case is shrunk to the fewest
// modes and statements that still fail the same way and printed as a
// description file.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runprogram.h"
#include "testrandom.h"

namespace {

// ---- What the decoded file cannot carry -----------------------------------

enum Difference {
    TXDPLINV,
    RXDPLINV,
    DPLLONG,
    TONE229,
    TONESTEP,
    P1SCANMODE,
    P2SCANMODE,
    RXEXTENDER,
    VCOSPLITS,
    ROUNDED,
    OUTOFBAND,
    EDGE550,
    NEGATIVE,
    SPLITCROSS,
    REFINVALID,
    BEYOND128,
    NDIFFERENCES
};

constexpr const char *differences[NDIFFERENCES] = {
    // byte 4 bit 7, which the decoder never reads: no txdplinv line
    "inverted transmit DPL code: comes back not inverted",
    "inverted receive DPL code: comes back not inverted",
    // the record holds three octal digits, the extra bits are looked up
    // for the whole code (7 without an entry)
    "DPL code of four digits: comes back as its low three, with their extra bits",
    // the encoder truncates 229.1 x 18.0616 to 4137, which prints 229.0
    "transmit tone 229.1: comes back as 229.0",
    // a tone count prints with one decimal, and that text is counted anew
    "tone between the decoder's 0.1 Hz steps: comes back as the count of the printed tone",
    // printed for scan types dblpri and sglpri only; the default is 32
    "p1scanmode of scan type none or nonpri: comes back as 32",
    // printed for scan type dblpri only
    "p2scanmode of a scan type other than dblpri: comes back as 32",
    // only "rxextender yes" is ever printed, and yes is the default
    "rxextender no in the low band: comes back yes",
    // the decoded blank record of mode 1 is encoded first, at 0 Hz in the
    // low band, and fixes unset splits at 47.1 MHz for every later mode
    "VCO splits left unset and mode 1 undefined: the VCO range bits of a 47.1 MHz split",
    // four decimals: a frequency off the 100 Hz steps is printed rounded
    "frequency off the decoder's 100 Hz steps: the synthesizer fields of the rounded frequency",
    // the divider truncates to the reference step: down, or up in the low
    // band, which divides 172.8 MHz less the transmit frequency
    "frequency truncated out of its band: encoded by the rules of the band it reached",
    // the 800 band formula doubles every VCO frequency, the encoder halves
    // only above 550 MHz
    "800 band frequency decoded as exactly 550 MHz: encoded without halving",
    // a receive frequency truncated below 0 Hz prints with a minus sign,
    // which the generator reports and skips
    "frequency truncated below 0 Hz: comes back without its sign",
    // the range bits come from the frequency as written, the divider
    // truncates it to the reference step
    "frequency truncated across a VCO split: the range bits of the other side",
    // reference code 1 prints the word invalid, which stops the parse
    "reference frequency other than 4166, 5000 and 6250: reffreq invalid, no second image",
    // the decoder's image buffer holds 128 records
    "mode above 128: not decoded",
};

// ---- Running the programs --------------------------------------------------

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a program with input on its standard input and collects both output
// streams whole; a signal counts as status 128 and its number, as a shell
// tells it.
Result run(std::vector<std::string> argv, const std::string &input)
{
    Runresult r = runprogram(argv[0], argv, {{}, {}, input, {}});
    return {r.signal != 0 ? 128 + r.signal : r.status, r.out, r.err};
}

// ---- Images and decoded files ----------------------------------------------

using Record = std::array<unsigned, 16>;

struct Form {
    const char *genoption;
    const char *decoption;
    const char *name;
};

constexpr Form forms[] = {
    {"-b", "-b", "binary"},
    {"-x", "-h", "hex lines"},
    {"-s", "-s", "S-records"},
};

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> v;
    std::istringstream s(text);
    std::string line;
    while (std::getline(s, line))
        v.push_back(line);
    return v;
}

// The records of an image as the generator writes it in each form.
std::vector<Record> parseimage(const std::string &image, int form)
{
    std::vector<unsigned> bytes;
    if (form == 0) {
        for (char c : image)
            bytes.push_back(static_cast<unsigned char>(c));
    } else if (form == 1) {
        for (const std::string &line : lines(image)) {
            std::istringstream s(line);
            unsigned v;
            while (s >> std::hex >> v)
                bytes.push_back(v);
        }
    } else {
        for (const std::string &line : lines(image)) {
            if (line.rfind("S1", 0) != 0)
                continue;
            unsigned long count = std::stoul(line.substr(2, 2), nullptr, 16);
            unsigned long address = std::stoul(line.substr(4, 4), nullptr, 16);
            for (unsigned long i = 0; i + 3 < count; i++) {
                if (bytes.size() <= address + i)
                    bytes.resize(address + i + 1);
                bytes[address + i] = static_cast<unsigned>(std::stoul(line.substr(8 + 2 * i, 2), nullptr, 16));
            }
        }
    }
    std::vector<Record> records(bytes.size() / 16);
    for (size_t i = 0; i < records.size() * 16; i++)
        records[i / 16][i % 16] = bytes[i];
    return records;
}

std::string hexrecord(const Record &r)
{
    std::string s;
    char b[4];
    for (unsigned v : r) {
        snprintf(b, sizeof b, s.empty() ? "%02X" : " %02X", v);
        s += b;
    }
    return s;
}

struct Line {
    std::string key;
    std::string value;
    int lineno;     // in the decoded file
};

using Block = std::vector<Line>;

// The statements of every mode block of a decoded file, by mode number.
std::map<int, Block> parsedecoded(const std::string &text)
{
    std::map<int, Block> blocks;
    int lineno = 0;
    int mode = 0;
    for (const std::string &line : lines(text)) {
        lineno++;
        if (line.rfind("mode ", 0) == 0) {
            mode = std::atoi(line.c_str() + 5);
            blocks[mode];
        } else if (line.size() > 2 && line[0] == '\t' && line.back() == ';') {
            std::string stmt = line.substr(1, line.size() - 2);
            size_t blank = stmt.find(' ');
            std::string value = blank == std::string::npos ? "" : stmt.substr(blank + 1);
            value.erase(0, value.find_first_not_of(' '));
            blocks[mode].push_back({stmt.substr(0, blank), value, lineno});
        }
    }
    return blocks;
}

std::string blocktext(const Block &b)
{
    std::string s;
    for (const Line &l : b)
        s += "\n\t" + l.key + " " + l.value + ";";
    return s;
}

const Line *findline(const Block &b, const std::string &key)
{
    for (const Line &l : b)
        if (l.key == key)
            return &l;
    return nullptr;
}

// ---- Numbers as the programs read and print them ---------------------------

long long exacthz(const std::string &text);

// A decimal text as the scanner keeps it: whole millionths, the rest dropped.
double scanned(const std::string &text)
{
    return static_cast<double>(exacthz(text)) / 1000000.0;
}

// The whole hertz the encoder makes of a frequency text in megahertz: the
// millionths of the text, exactly.
long long readhz(const std::string &text)
{
    return exacthz(text);
}

// The hertz a decimal text in megahertz stands for, digit by digit.
long long exacthz(const std::string &text)
{
    size_t i = text.find_first_not_of(' ');
    bool negative = i < text.size() && text[i] == '-';
    if (negative)
        i++;
    long long hz = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); i++)
        hz = hz * 10 + (text[i] - '0');
    int decimals = 0;
    if (i < text.size() && text[i] == '.')
        for (i++; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && decimals < 6; i++, decimals++)
            hz = hz * 10 + (text[i] - '0');
    for (; decimals < 6; decimals++)
        hz *= 10;
    return negative ? -hz : hz;
}

struct Bandinfo {
    const char *name;
    const char *option;     // the decoder's radio type
    int radio;
    long long lo;           // hertz, both ends in the band
    long long hi;
    std::vector<long long> splits;  // where a VCO range bit turns by default
};

const Bandinfo bands[] = {
    {"low band", "-L", 1, 0, 99999999,
     {38100000, 40200000, 47100000, 50000000, 56900000, 59000000}},
    {"high band", "-H", 2, 100000000, 249999999, {150000000, 161800000}},
    {"UHF range 1", "-U", 3, 250000000, 419999999, {}},
    {"UHF ranges 2-5", "-W", 4, 420000000, 549999999, {459500000}},
    {"800 band", "-8", 5, 550000000, 949999999, {825000000}},
};
enum { LOWBAND, HIGHBAND, UHF1, UHF25, BAND800 };

// The frequency one direction of a record holds, for a radio type: the
// divide ratio rebuilt from the counters, times the reference, and the
// band's receive offset.
long long recordhz(const Record &r, int radio, bool tx)
{
    constexpr long long refs[4] = {6250, 0, 4166, 5000};
    constexpr long long prescaler[4] = {0, 1, 3, 2};
    long long a, b, c;
    if (tx) {
        b = (r[12] >> 4) << 6 | (r[13] >> 4) << 2 | r[14] >> 6;
        a = ((r[14] >> 4) & 3) << 4 | r[15] >> 4;
        c = (r[11] >> 4) & 3;
    } else {
        b = (r[12] & 15) << 6 | (r[13] & 15) << 2 | ((r[14] >> 2) & 3);
        a = (r[14] & 3) << 4 | (r[15] & 15);
        c = r[11] & 3;
    }
    long long ref = refs[r[8] & 3];
    long long vco = radio == 1 ? ref * (64 * a + 63 * b) : ref * (192 * a + 189 * b + prescaler[c]);
    switch (radio) {
    case 1:
        return tx ? 172800000 - vco : vco - 75700000;
    case 4:
        return tx ? vco : vco + 53900000;
    case 5:
        return tx ? 2 * vco : 2 * vco + 53900000;
    default:
        return tx ? vco : vco - 53900000;
    }
}

bool isstandard(const std::string &tone)
{
    auto t = static_cast<float>(scanned(tone));
    for (const char *s : standardtones)
        if (static_cast<float>(std::strtod(s, nullptr)) == t)
            return true;
    return false;
}

// The count the encoder makes of a tone text, the 254.1 Hz count for a
// tone out of range; -1 for 0.0, which leaves the direction without squelch.
long tonecount(const std::string &tone, bool tx)
{
    auto t = static_cast<float>(scanned(tone));
    if (t == 0.0f)
        return -1;
    float lo = tx ? 18.1f : 61.2f;
    float hi = tx ? 907.1f : 267.8f;
    if (!(t >= lo && t <= hi))
        t = 254.1f;
    float factor = tx ? 18.0616f : 61.17f;
    return static_cast<long>(static_cast<double>(t) * static_cast<double>(factor));
}

// Extra bits of the three-digit codes that four-digit codes end in here.
struct Dplbits {
    long code;
    unsigned bits;
};
constexpr Dplbits lowcodes[] = {
    {023, 1}, {0754, 0}, {0411, 4}, {0152, 7}, {0777, 7}, {0100, 7}, {0001, 7}, {0, 0},
};

unsigned lowcodebits(long code)
{
    for (const Dplbits &d : lowcodes)
        if (d.code == code)
            return d.bits;
    ADD_FAILURE() << "no extra bits known for the code " << code;
    return 0;
}

// ---- Description files -----------------------------------------------------

struct Stmt {
    std::string key;    // as written: the case of its letters varies
    std::string value;
};

struct Mode {
    int number;
    std::vector<Stmt> stmts;
};

struct Case {
    int band = 0;
    int form = 1;
    std::vector<Stmt> globals;
    std::vector<Mode> modes;
};

std::string lower(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string renderstmt(const Stmt &s)
{
    return s.value.empty() ? s.key + ";" : s.key + " " + s.value + ";";
}

std::string globalline(const Case &c)
{
    std::string s;
    for (const Stmt &g : c.globals)
        s += renderstmt(g) + " ";
    return s;
}

std::string render(const Case &c)
{
    std::string s;
    for (const Stmt &g : c.globals)
        s += renderstmt(g) + "\n";
    for (const Mode &m : c.modes) {
        s += "mode " + std::to_string(m.number) + " {\n";
        for (const Stmt &st : m.stmts)
            s += "\t" + renderstmt(st) + "\n";
        s += "};\n";
    }
    return s;
}

const Stmt *findglobal(const Case &c, const std::string &key)
{
    const Stmt *found = nullptr;
    for (const Stmt &g : c.globals)
        if (lower(g.key) == key)
            found = &g;
    return found;
}

int nmodesof(const Case &c)
{
    const Stmt *g = findglobal(c, "nmodes");
    return g ? std::atoi(g->value.c_str()) : 32;
}

// The block that defines a mode: a later block of the same number replaces
// an earlier one whole.
const Mode *findmode(const Case &c, int number)
{
    const Mode *found = nullptr;
    for (const Mode &m : c.modes)
        if (m.number == number)
            found = &m;
    return found;
}

// The grammar's reading of a DPL code written as octal digits: at least
// three digits, read as octal up to the first 8 or 9; none read leaves the
// code as it was.
long dplvalue(const std::string &text, long old)
{
    std::string digits = std::to_string(std::atol(text.c_str()));
    while (digits.size() < 3)
        digits = "0" + digits;
    long v = 0;
    size_t n = 0;
    for (; n < digits.size() && digits[n] < '8'; n++)
        v = v * 8 + (digits[n] - '0');
    return n > 0 ? v : old;
}

// One direction's coded squelch as the block leaves it: the later of a
// tone and a code wins, and NO changes nothing.
struct Squelch {
    bool pl = false;
    std::string tone;
    bool dpl = false;
    long code = 0;
};

Squelch squelchof(const Mode &m, const std::string &dir)
{
    Squelch q;
    for (const Stmt &s : m.stmts) {
        std::string key = lower(s.key);
        if (lower(s.value) == "no")
            continue;
        if (key == dir + "pl") {
            q.pl = true;
            q.dpl = false;
            q.tone = s.value;
        } else if (key == dir + "dpl") {
            q.dpl = true;
            q.pl = false;
            q.code = dplvalue(s.value, q.code);
        }
    }
    return q;
}

// ---- Random cases ------------------------------------------------------------

// A keyword as a user might type it.
std::string keyword(Random &rnd, const std::string &key)
{
    if (!rnd.chance(15))
        return key;
    std::string s = key;
    for (char &c : s)
        if (rnd.chance(50))
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

long long frequency(Random &rnd, const Bandinfo &b)
{
    long long span = b.hi - b.lo + 1;
    switch (rnd.below(10)) {
    case 0: {
        const long long edges[] = {b.lo, b.hi, b.lo + 1, b.hi - 1, b.lo + 2500, b.hi - 2500};
        return rnd.pick(edges);
    }
    case 1:
        if (!b.splits.empty())
            return b.splits[static_cast<size_t>(rnd.below(static_cast<long long>(b.splits.size())))] - 1 + rnd.below(3);
        [[fallthrough]];
    case 2:
    case 3:
    case 4:
    case 5: {
        const long long rasters[] = {5000, 6250, 12500, 25000, 5000, 6250, 4166};
        long long r = rnd.pick(rasters);
        return (b.lo + r - 1) / r * r + r * rnd.below(span / r - 1);
    }
    case 6:
    case 7:
        return b.lo + 100 * rnd.below(span / 100);
    default:
        return b.lo + rnd.below(span);
    }
}

std::string tenths(long long t)
{
    return std::to_string(t / 10) + "." + std::to_string(t % 10);
}

std::string tone(Random &rnd, bool tx)
{
    long long lo = tx ? 181 : 612;
    long long hi = tx ? 4535 : 2678;
    switch (rnd.below(20)) {
    case 0: {
        const char *edges[] = {"18.1", "907.1", "453.5", "453.6", "61.2", "267.8"};
        return rnd.pick(edges);
    }
    case 1: {
        const char *outside[] = {"10.0", "18.0", "907.2", "1000.0", "61.1", "267.9", "300.0"};
        return rnd.pick(outside);
    }
    case 2:
        return "0.0";
    case 3:
    case 4:
        return tenths(lo + rnd.below(hi - lo + 1));
    case 5:
        return std::to_string((lo + rnd.below(hi - lo)) / 10) + "." + std::to_string(10 + rnd.below(90));
    case 6:
        if (tx)
            return tenths(4536 + rnd.below(9071 - 4536 + 1));
        [[fallthrough]];
    default:
        return rnd.pick(standardtones);
    }
}

std::string octal(long code, int digits)
{
    char b[16];
    snprintf(b, sizeof b, "%0*lo", digits, static_cast<unsigned long>(code));
    return b;
}

std::string dplcode(Random &rnd)
{
    switch (rnd.below(10)) {
    case 0:
        return octal(static_cast<long>(01000 * (1 + rnd.below(7))) + rnd.pick(lowcodes).code, 4);
    case 1: {
        const char *odd[] = {"186", "8", "800", "0", "000", "0023", "23", "7"};
        return rnd.pick(odd);
    }
    default:
        return octal(static_cast<long>(rnd.below(0777) + 1), 3);
    }
}

std::string label(Random &rnd)
{
    const char chars[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;:#{}\\'-+/()[]<>";
    std::string s;
    long long n = 1 + rnd.below(rnd.chance(10) ? 100 : 20);
    for (long long i = 0; i < n; i++)
        s += chars[rnd.below(sizeof chars - 1)];
    return "\"" + s + "\"";
}

void squelchstmts(Random &rnd, Mode &m, const std::string &dir)
{
    bool tx = dir == "tx";
    auto add = [&](const std::string &key, const std::string &value) {
        m.stmts.push_back({keyword(rnd, key), value});
    };
    // Now and then both kinds: the later statement wins.
    if (rnd.chance(15)) {
        if (rnd.chance(50))
            add(dir + "pl", tone(rnd, tx));
        else
            add(dir + "dpl", dplcode(rnd));
    }
    switch (rnd.below(10)) {
    case 0:
    case 1:
    case 2:
        break;
    case 3:
    case 4:
    case 5:
        add(dir + "pl", tone(rnd, tx));
        break;
    default:
        add(dir + "dpl", dplcode(rnd));
        break;
    }
    if (rnd.chance(10))
        add(dir + (rnd.chance(50) ? "pl" : "dpl"), "no");
    if (rnd.chance(30))
        add(dir + "dplinv", rnd.chance(75) ? "yes" : "no");
    if (rnd.chance(30))
        add(dir + "mpl", rnd.chance(75) ? "yes" : "no");
}

Mode randommode(Random &rnd, int band, int number)
{
    const Bandinfo &b = bands[band];
    Mode m{number, {}};
    auto add = [&](const std::string &key, const std::string &value) {
        m.stmts.push_back({keyword(rnd, key), value});
    };
    if (band != LOWBAND || rnd.chance(90))
        add("txfreq", mhz(frequency(rnd, b)));
    if (band != LOWBAND || rnd.chance(90))
        add("rxfreq", mhz(frequency(rnd, b)));
    squelchstmts(rnd, m, "tx");
    squelchstmts(rnd, m, "rx");
    if (rnd.chance(60)) {
        const char *refs[] = {"4166", "5000", "6250"};
        add("reffreq", rnd.pick(refs));
    }
    if (rnd.chance(50))
        add("timeout", std::to_string(15 * rnd.below(32)));
    if (rnd.chance(40))
        add("txpower", rnd.chance(75) ? "low" : "high");
    if (rnd.chance(75)) {
        const char *types[] = {"none", "nonpri", "sglpri", "dblpri"};
        add("scantype", rnd.pick(types));
    }
    if (rnd.chance(30))
        add("tbscan", rnd.chance(50) ? "yes" : "no");
    const long long scanmodes[] = {0, 1, 2, 31, 32, 33, 64, 100, 255, 2147483647};
    if (rnd.chance(50))
        add("p1scanmode", std::to_string(rnd.chance(50) ? 1 + rnd.below(32) : rnd.pick(scanmodes)));
    if (rnd.chance(50))
        add("p2scanmode", std::to_string(rnd.chance(50) ? 1 + rnd.below(32) : rnd.pick(scanmodes)));
    if (rnd.chance(30))
        add("npscansource", rnd.chance(50) ? "selectable" : "fixed");
    if (rnd.chance(30)) {
        const char *types[] = {"stdstd", "andstd", "andor"};
        add("squelchtype", rnd.pick(types));
    }
    for (int lists = rnd.chance(40) ? 1 + static_cast<int>(rnd.below(2)) : 0; lists > 0; lists--) {
        std::string list;
        for (long long n = rnd.below(9); n > 0; n--)
            list += (list.empty() ? "" : " ") + std::to_string(rnd.chance(90) ? rnd.below(41) : rnd.pick(scanmodes));
        add("npscanlist", list);
    }
    if (rnd.chance(40))
        add("rxextender", rnd.chance(60) ? "no" : "yes");
    if (rnd.chance(50))
        add("label", label(rnd));
    // The grammar takes mode statements in any order.
    for (size_t i = m.stmts.size(); i > 1; i--)
        std::swap(m.stmts[i - 1], m.stmts[static_cast<size_t>(rnd.below(static_cast<long long>(i)))]);
    return m;
}

Case randomcase(Random &rnd, int band)
{
    Case c;
    c.band = band;
    c.form = static_cast<int>(rnd.below(3));
    const Bandinfo &b = bands[band];
    auto add = [&](const std::string &key, const std::string &value) {
        c.globals.push_back({keyword(rnd, key), value});
    };
    if (rnd.chance(70)) {
        const int sizes[] = {0, 1, 2, 4, 8, 16, 32, 33, 40, 64, 100, 128, 128, 129, 200, 256};
        add("nmodes", std::to_string(rnd.pick(sizes)));
    }
    if (rnd.chance(40)) {
        const char *refs[] = {"5000.0", "6250.0", "4166.0", "4166.67", "5000.0", "6250.0",
                              "12500.0", "2500.0", "10000.0"};
        add("greffreq", rnd.pick(refs));
    }
    if (rnd.chance(40))
        add("txvcosplit", mhz(frequency(rnd, b) / 100000 * 100000));
    if (rnd.chance(40))
        add("rxvcosplit", mhz(frequency(rnd, b) / 100000 * 100000));
    if (band == LOWBAND) {
        const char *splits[] = {"lbvco1splittx", "lbvco2splittx", "lbvco3splittx",
                                "lbvco1splitrx", "lbvco2splitrx", "lbvco3splitrx"};
        for (const char *s : splits)
            if (rnd.chance(20))
                add(s, std::to_string(30000000 + 100000 * rnd.below(400)) + ".0");
    }
    int nmodes = nmodesof(c);
    int top = std::max(1, std::min(nmodes, 256));
    std::set<int> numbers;
    if (rnd.chance(50))
        numbers.insert(1);
    for (long long n = 1 + rnd.below(8); n > 0; n--)
        numbers.insert(rnd.chance(90) ? 1 + static_cast<int>(rnd.below(top)) : 1 + static_cast<int>(rnd.below(256)));
    if (nmodes > 128 && rnd.chance(80))
        numbers.insert(129 + static_cast<int>(rnd.below(nmodes - 128)));
    for (int n : numbers) {
        if (rnd.chance(5))
            c.modes.push_back(randommode(rnd, band, n));
        c.modes.push_back(randommode(rnd, band, n));
    }
    // Blocks need not come in mode order.
    for (size_t i = c.modes.size(); i > 1; i--) {
        size_t j = static_cast<size_t>(rnd.below(static_cast<long long>(i)));
        if (c.modes[i - 1].number != c.modes[j].number)
            std::swap(c.modes[i - 1], c.modes[j]);
    }
    return c;
}

// The hertz the encoder takes from the last statement of a kind; 0 without.
long long writtenhz(const Mode &m, const std::string &key)
{
    long long hz = 0;
    for (const Stmt &s : m.stmts)
        if (lower(s.key) == key)
            hz = readhz(s.value);
    return hz;
}

// Above the 800 band the encoder goes on with the 800 band's rules.
bool outofband(const Case &c, long long hz)
{
    const Bandinfo &b = bands[c.band];
    return hz < b.lo || (hz > b.hi && c.band != BAND800);
}

// The frequencies at which a VCO range bit of one direction turns, in the
// first image, to the hertz.
std::vector<long long> splitsof(const Case &c, bool tx)
{
    auto split = [&](const char *key, long long standard, bool megahertz) {
        const Stmt *g = findglobal(c, key);
        if (g == nullptr)
            return standard;
        return megahertz ? exacthz(g->value) : static_cast<long long>(scanned(g->value));
    };
    switch (c.band) {
    case LOWBAND:
        if (tx)
            return {split("lbvco1splittx", 40200000, false), split("lbvco2splittx", 50000000, false),
                    split("lbvco3splittx", 59000000, false)};
        return {split("lbvco1splitrx", 38100000, false), split("lbvco2splitrx", 47100000, false),
                split("lbvco3splitrx", 56900000, false)};
    case HIGHBAND:
        return {tx ? split("txvcosplit", 161800000, true) : split("rxvcosplit", 150000000, true)};
    case BAND800:
        return tx ? std::vector<long long>{825000000} : std::vector<long long>{};
    default:
        return {split(tx ? "txvcosplit" : "rxvcosplit", 459500000, true)};
    }
}

// ---- The round trip ---------------------------------------------------------

struct Outcome {
    std::string kind;       // empty when the case passes
    std::string detail;
    std::set<Difference> shown;
};

Outcome failed(const std::string &kind, const std::string &detail)
{
    return {kind, detail, {}};
}

// What the second image must hold for one mode: the first image's record,
// changed where a named difference says by how much, and unchecked where
// it cannot.
struct Expectation {
    Record want;
    Record care;
    struct Masked {
        Difference why;
        int byte;
        unsigned bits;
    };
    std::vector<Masked> masked;
    std::set<Difference> changed;

    void set(Difference why, int byte, unsigned bits, unsigned value)
    {
        auto i = static_cast<size_t>(byte);
        unsigned next = (want[i] & ~bits) | (value & bits);
        if (next != want[i])
            changed.insert(why);
        want[i] = next;
    }
    void ignore(Difference why, int byte, unsigned bits)
    {
        care[static_cast<size_t>(byte)] &= ~bits;
        masked.push_back({why, byte, bits});
    }
};

// The synthesizer fields of one direction; a transmit frequency also picks
// the reference frequency, which every counter is divided by.
void ignoresynth(Expectation &e, Difference why, bool tx, bool reference)
{
    unsigned half = tx ? 0xF0 : 0x0F;
    if (reference) {
        e.ignore(why, 8, 0x03);
        half = 0xFF;
    }
    for (int byte = 11; byte <= 15; byte++)
        e.ignore(why, byte, half);
}

// One direction's coded squelch; returns what is wrong with its decoded text.
std::string expectsquelch(Expectation &e, const Record &r1, const Block &decoded, const Mode &m, bool tx)
{
    std::string dir = tx ? "tx" : "rx";
    auto first = static_cast<size_t>(tx ? 4 : 6);
    size_t second = first + 1;
    unsigned kind = (r1[second] >> 5) & 3;
    Squelch q = squelchof(m, dir);
    if (kind == 3) {
        long low = q.code & 0777;
        if (q.code > 0777 && low == 0) {
            // "txdpl 000" is read back as no code at all.
            e.set(DPLLONG, static_cast<int>(first), 0xFF, 0xFF);
            e.set(DPLLONG, static_cast<int>(second), 0xFF, 0xDF);
            return "";
        }
        if (q.code > 0777)
            e.set(DPLLONG, static_cast<int>(second), 0x07, lowcodebits(low));
        if (r1[first] & 0x80)
            e.set(tx ? TXDPLINV : RXDPLINV, static_cast<int>(first), 0x80, 0);
        return "";
    }
    if ((kind & 2) != 0)
        return "";
    // The tone the decoder prints must be the record's count in hertz, to
    // one decimal: what comes back is the count of that text.
    const Line *printed = findline(decoded, dir + "pl");
    unsigned n = 16383 - (((r1[second] & 0x3F) << 8) | r1[first]);
    char text[32];
    snprintf(text, sizeof text, "%.1f", tx ? n / 18.0616 : static_cast<double>(static_cast<float>(n / 61.17)));
    if (printed == nullptr || printed->value != text)
        return dir + "pl " + (printed ? printed->value : "missing") + " for the count " + std::to_string(n);
    if (!q.pl)
        return "a tone in the first image that the file does not give";
    // A standard tone comes back whole, 229.1 on transmit apart.
    bool tone229 = tx && static_cast<float>(scanned(q.tone)) == 229.1f;
    if (isstandard(q.tone) && !tone229)
        return "";
    long count = tonecount(printed->value, tx);
    unsigned mpl = r1[second] & 0x80;
    unsigned b1 = 0xFF;
    unsigned b2 = 0xDF;
    if (count >= 0) {
        auto c = ~static_cast<unsigned>(count);
        b1 = c & 0xFF;
        b2 = mpl | (tx ? 0x20 | ((c >> 8) & 0x1F) : (c >> 8) & 0x3F);
    }
    Difference why = tone229 ? TONE229 : TONESTEP;
    e.set(why, static_cast<int>(first), 0xFF, b1);
    e.set(why, static_cast<int>(second), 0xFF, b2);
    return "";
}

std::string describe(const Record &r1, const Record &r2, const Expectation &e)
{
    std::string s;
    char b[128];
    for (size_t i = 0; i < 16; i++) {
        unsigned off = (r2[i] ^ e.want[i]) & e.care[i];
        if (off == 0)
            continue;
        snprintf(b, sizeof b, "\n    byte %zu is %02X, %02X expected (bits %02X checked; first image %02X)", i,
                 r2[i], e.want[i], e.care[i], r1[i]);
        s += b;
    }
    return s;
}

bool encoderwarning(const std::string &line)
{
    const char *prefixes[] = {"using ref. frequency of ", "no valid ref. frequencies for ", "non-standard tx pl ",
                              "non-standard rx pl ", "tx pl code ", "rx pl code "};
    for (const char *p : prefixes)
        if (line.rfind(p, 0) == 0)
            return true;
    // The lint's line of the same substitution, or of the minus sign, with
    // its line and mode.
    static const std::regex lint("warning: line [0-9]+: mode [0-9]+: [a-z]+ -?[0-9.]+, (not on a step of the "
                                 "reference|too far for the dividers|frequencies carry no sign|out of range \\(|does "
                                 "not divide).*");
    return std::regex_match(line, lint);
}

Outcome roundtrip(const Case &c)
{
    const Bandinfo &b = bands[c.band];
    const Form &form = forms[c.form];
    std::string description = render(c);
    Result gen1 = run({VELLORYGEN_PATH, form.genoption}, description);
    if (gen1.status != 0)
        return failed("first image", "vellorygen ended with status " + std::to_string(gen1.status) + ": " + gen1.err);
    std::vector<Record> image1 = parseimage(gen1.out, c.form);
    int nmodes = nmodesof(c);
    if (static_cast<int>(image1.size()) != nmodes)
        return failed("first image", std::to_string(image1.size()) + " records instead of " + std::to_string(nmodes));
    if (nmodes == 0)
        return {};

    Result dec = run({VELLORYDECODE_PATH, b.option, form.decoption}, gen1.out);
    // Only a record beyond the 128th that is not blank is lost, and warned of.
    bool lost = std::any_of(image1.begin() + std::min<std::ptrdiff_t>(nmodes, 128), image1.end(), [](const Record &r) {
        return std::any_of(r.begin(), r.end(), [](auto byte) { return byte != 0xFF; });
    });
    if (dec.status != 0 || lost == dec.err.empty())
        return failed("decoder", "vellorydecode " + std::string(b.option) + " " + form.decoption +
                                     " ended with status " + std::to_string(dec.status) + ": " + dec.err);
    std::map<int, Block> decoded = parsedecoded(dec.out);
    int ndecoded = std::min(nmodes, 128);
    if (static_cast<int>(decoded.size()) != ndecoded)
        return failed("decoder", std::to_string(decoded.size()) + " mode blocks instead of " + std::to_string(ndecoded));

    Outcome outcome;
    // The decoded file after the first file's globals, on one line of their own.
    std::string again = globalline(c) + "\n" + dec.out;
    Result gen2 = run({VELLORYGEN_PATH, "-x"}, again);

    // Reference code 1 prints "reffreq invalid;", and the first such line
    // stops the parse of the decoded file.
    for (int n = 1; n <= ndecoded; n++) {
        if ((image1[static_cast<size_t>(n - 1)][8] & 3) != 1)
            continue;
        const Line *ref = findline(decoded[n], "reffreq");
        if (ref == nullptr || ref->value != "invalid")
            return failed("decoded text", "mode " + std::to_string(n) + " has reference code 1 but no reffreq invalid");
        std::string message = "syntax error, unexpected ERROR, expecting INTEGER on line " +
                              std::to_string(ref->lineno + 1) + "\n";
        if (!gen2.out.empty() || gen2.err.find(message) == std::string::npos)
            return failed("second image", "expected no image and \"" + message + "\", got: " + gen2.err);
        outcome.shown.insert(REFINVALID);
        return outcome;
    }

    if (gen2.status != 0)
        return failed("second image", "vellorygen ended with status " + std::to_string(gen2.status) + ": " + gen2.err);
    std::vector<Record> image2 = parseimage(gen2.out, 1);
    if (image2.size() != image1.size())
        return failed("second image", std::to_string(image2.size()) + " records instead of " + std::to_string(image1.size()));

    bool txsplit = findglobal(c, "txvcosplit") != nullptr;
    bool rxsplit = findglobal(c, "rxvcosplit") != nullptr;
    // Without mode 1 the decoded blank record is the first mode encoded,
    // and the splits it fixes matter outside the low and the 800 band.
    bool splitsfixed = findmode(c, 1) == nullptr && c.band != LOWBAND && c.band != BAND800;
    bool predictedtx = splitsfixed && !txsplit;
    bool predictedrx = splitsfixed && !rxsplit;
    // Mode 1 come back in another band is encoded first, and fixes unset
    // splits at the defaults of that band.
    auto firstout = [&](const char *key) {
        const Line *line = findline(decoded[1], key);
        return findmode(c, 1) != nullptr && c.band != LOWBAND && c.band != BAND800 && line != nullptr &&
               outofband(c, exacthz(line->value));
    };
    bool firsttxout = firstout("txfreq") && !txsplit;
    bool firstrxout = firstout("rxfreq") && !rxsplit;
    std::vector<std::string> signs;
    for (const Mode &m : c.modes) {
        if (&m != findmode(c, m.number) || m.number > nmodes)
            continue;
        if (m.number > 128) {
            outcome.shown.insert(BEYOND128);
            continue;
        }
        const Record &r1 = image1[static_cast<size_t>(m.number - 1)];
        const Record &r2 = image2[static_cast<size_t>(m.number - 1)];
        const Block &block = decoded[m.number];
        Expectation e{r1, {}, {}, {}};
        e.care.fill(0xFF);

        for (bool tx : {true, false}) {
            std::string wrong = expectsquelch(e, r1, block, m, tx);
            if (!wrong.empty())
                return failed("decoded text", "mode " + std::to_string(m.number) + ": " + wrong);
        }
        unsigned scantype = r1[9] >> 6;
        if (scantype > 1)
            e.set(P1SCANMODE, 10, 0x1F, 0x1F);
        if (scantype != 0)
            e.set(P2SCANMODE, 9, 0x1F, 0x1F);
        if (b.radio == 1) {
            bool extender = findline(block, "rxextender") != nullptr;
            if (extender != ((r1[11] & 1) == 0))
                return failed("decoded text", "mode " + std::to_string(m.number) +
                                                  (extender ? ": rxextender yes" : ": no rxextender yes") +
                                                  " for the record " + hexrecord(r1));
            e.set(RXEXTENDER, 11, 0x03, extender ? r1[11] : 0x02);
        }
        // The range bits of a 47.1 MHz split, by the transmit band.
        const unsigned txbits[] = {0, 1, 0, 1, 0};
        const unsigned rxbits[] = {0, 2, 1, 0, 0};
        if (predictedtx)
            e.set(VCOSPLITS, 11, 0xC0, txbits[c.band] << 6);
        if (predictedrx)
            e.set(VCOSPLITS, 11, 0x0C, rxbits[c.band] << 2);
        if (firsttxout)
            e.ignore(OUTOFBAND, 11, 0xC0);
        if (firstrxout)
            e.ignore(OUTOFBAND, 11, 0x0C);

        for (bool tx : {true, false}) {
            const char *key = tx ? "txfreq" : "rxfreq";
            const Line *line = findline(block, key);
            if (line == nullptr)
                return failed("decoded text", "mode " + std::to_string(m.number) + " has no " + key + " line");
            long long held = recordhz(r1, b.radio, tx);
            long long text = exacthz(line->value);
            long long step = b.radio == 5 ? 1 : 100;
            if (std::llabs(text - held) * 2 > step)
                return failed("decoded text", "mode " + std::to_string(m.number) + ": " + key + " " + line->value +
                                                  " for a record of " + std::to_string(held) + " Hz");
            if (text < 0) {
                ignoresynth(e, NEGATIVE, tx, tx);
                signs.push_back("invalid character - at line " + std::to_string(line->lineno + 1));
            } else if (outofband(c, text)) {
                ignoresynth(e, OUTOFBAND, tx, tx);
            } else if (c.band == BAND800 && text == 550000000) {
                ignoresynth(e, EDGE550, tx, false);
            }
            if (text != held)
                ignoresynth(e, ROUNDED, tx, tx);
            if (!(tx ? predictedtx : predictedrx)) {
                long long written = writtenhz(m, key);
                for (long long split : splitsof(c, tx))
                    if (written != held && std::min(written, held) <= split && split <= std::max(written, held))
                        e.ignore(SPLITCROSS, 11, tx ? 0xC0 : 0x0C);
            }
        }

        for (size_t i = 0; i < 16; i++)
            if ((r2[i] ^ e.want[i]) & e.care[i])
                return failed("record", "mode " + std::to_string(m.number) + " comes back as " + hexrecord(r2) +
                                            " from " + hexrecord(r1) + describe(r1, r2, e) +
                                            "\n  decoded as:" + blocktext(block));
        outcome.shown.insert(e.changed.begin(), e.changed.end());
        for (const Expectation::Masked &k : e.masked)
            if ((r1[static_cast<size_t>(k.byte)] ^ r2[static_cast<size_t>(k.byte)]) & k.bits)
                outcome.shown.insert(k.why);
    }
    // Warnings of the encoder, and the minus signs, are all the second run
    // may say.
    std::vector<std::string> said = lines(gen2.err);
    for (const std::string &line : said)
        if (!encoderwarning(line) && std::find(signs.begin(), signs.end(), line) == signs.end())
            return failed("decoded text", "the decoded file draws the message \"" + line + "\"");
    for (const std::string &sign : signs)
        if (std::find(said.begin(), said.end(), sign) == said.end())
            return failed("second image", "no message \"" + sign + "\"");
    return outcome;
}

// The fewest modes, globals and statements that still fail the same way.
Case shrink(Case c, const std::string &kind)
{
    auto fails = [&](const Case &candidate) { return roundtrip(candidate).kind == kind; };
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t i = 0; i < c.modes.size() && !progress; i++) {
            Case t = c;
            t.modes.erase(t.modes.begin() + static_cast<long>(i));
            if (fails(t)) {
                c = t;
                progress = true;
            }
        }
        for (size_t i = 0; i < c.globals.size() && !progress; i++) {
            Case t = c;
            t.globals.erase(t.globals.begin() + static_cast<long>(i));
            if (fails(t)) {
                c = t;
                progress = true;
            }
        }
        for (size_t i = 0; i < c.modes.size() && !progress; i++)
            for (size_t j = 0; j < c.modes[i].stmts.size() && !progress; j++) {
                // Without its frequencies a mode is a low band mode.
                std::string key = lower(c.modes[i].stmts[j].key);
                if (c.band != LOWBAND && (key == "txfreq" || key == "rxfreq"))
                    continue;
                Case t = c;
                t.modes[i].stmts.erase(t.modes[i].stmts.begin() + static_cast<long>(j));
                if (fails(t)) {
                    c = t;
                    progress = true;
                }
            }
    }
    return c;
}

class Roundtrip : public testing::Test {
protected:
    // Runs one case; on failure reports it shrunk, as a description file.
    std::set<Difference> check(const Case &c, const std::string &name)
    {
        Outcome o = roundtrip(c);
        if (o.kind.empty())
            return o.shown;
        Case small = shrink(c, o.kind);
        Outcome s = roundtrip(small);
        ADD_FAILURE() << name << ", " << bands[small.band].name << " (vellorydecode " << bands[small.band].option
                      << "), image form " << forms[small.form].name << ": " << s.kind << ": " << s.detail
                      << "\nshrunk description file:\n"
                      << render(small);
        return {};
    }
};

TEST_F(Roundtrip, RandomDescriptionFiles)
{
    constexpr int ncases = 300;
    Random rnd(20240501);
    std::array<int, NDIFFERENCES> count{};
    for (int i = 0; i < ncases; i++) {
        Case c = randomcase(rnd, i % 5);
        for (Difference d : check(c, "case " + std::to_string(i)))
            count[d]++;
    }
    // Every difference the test allows shows in some case of the run.
    std::string summary;
    for (int d = 0; d < NDIFFERENCES; d++) {
        summary += "  " + std::to_string(count[static_cast<size_t>(d)]) + "\t" + differences[d] + "\n";
        EXPECT_GT(count[static_cast<size_t>(d)], 0) << "no case shows: " << differences[d];
    }
    std::cout << "cases showing each difference, of " << ncases << ":\n" << summary;
}

std::string names(const std::set<Difference> &shown)
{
    std::string s;
    for (Difference d : shown)
        s += std::string(differences[d]) + "\n";
    return s;
}

struct Fixed {
    const char *name;
    int band;
    const char *globals;    // statements, each ended by ";"
    std::vector<std::pair<int, const char *>> modes;    // number and statements
    std::set<Difference> shown;
};

std::vector<Stmt> stmts(const std::string &text)
{
    std::vector<Stmt> v;
    std::istringstream s(text);
    std::string one;
    while (std::getline(s, one, ';')) {
        one.erase(0, one.find_first_not_of(' '));
        if (one.empty())
            continue;
        size_t blank = one.find(' ');
        v.push_back({one.substr(0, blank), blank == std::string::npos ? "" : one.substr(blank + 1)});
    }
    return v;
}

const Fixed fixedcases[] = {
    {"every field that comes back whole", HIGHBAND, "nmodes 4;",
     {{1, "txfreq 146.52; rxfreq 146.94; txpl 100.0; rxdpl 754; txmpl yes; timeout 465; txpower low; "
          "reffreq 5000; scantype dblpri; p1scanmode 33; p2scanmode 0; tbscan yes; npscansource selectable; "
          "squelchtype andor; npscanlist 1 2 32 0 33; label \"x\";"},
      {2, "txfreq 147.0; rxfreq 147.6; txdpl 023; rxpl 229.1; rxmpl yes; scantype sglpri; p1scanmode 3;"}},
     {}},
    {"inverted codes", HIGHBAND, "",
     {{1, "txfreq 146.52; rxfreq 146.52; txdpl 023; txdplinv yes; rxdpl 754; rxdplinv yes;"}},
     {TXDPLINV, RXDPLINV}},
    {"a code of four digits", UHF25, "", {{1, "txfreq 462.5625; rxfreq 467.5625; txdpl 1023; rxdpl 2754;"}},
     {DPLLONG}},
    {"a code of four digits ending in 000", UHF25, "", {{1, "txfreq 462.5625; rxfreq 462.5625; txdpl 1000;"}},
     {DPLLONG}},
    {"the transmit tone 229.1", HIGHBAND, "", {{1, "txfreq 146.52; rxfreq 146.52; txpl 229.1; rxpl 229.1;"}},
     {TONE229}},
    {"a tone off the 0.1 Hz steps", HIGHBAND, "", {{1, "txfreq 146.52; rxfreq 146.52; rxpl 123.45;"}},
     {TONESTEP}},
    // The encoder programs 254.1 Hz for it, which comes back whole.
    {"a transmit tone above 453.5 Hz", HIGHBAND, "", {{1, "txfreq 146.52; rxfreq 146.52; txpl 453.6;"}}, {}},
    {"scan modes of scan types that do not print them", HIGHBAND, "",
     {{1, "txfreq 146.52; rxfreq 146.52; scantype nonpri; p1scanmode 3; p2scanmode 4;"},
      {2, "txfreq 146.52; rxfreq 146.52; scantype sglpri; p1scanmode 3; p2scanmode 4;"}},
     {P1SCANMODE, P2SCANMODE}},
    {"the receive extender off", LOWBAND, "", {{1, "txfreq 42.0; rxfreq 42.0; rxextender no;"}}, {RXEXTENDER}},
    {"no split and no mode 1", HIGHBAND, "", {{2, "txfreq 146.52; rxfreq 146.52;"}}, {VCOSPLITS}},
    {"no mode 1, splits given", HIGHBAND, "txvcosplit 161.8; rxvcosplit 150.0;",
     {{2, "txfreq 146.52; rxfreq 146.52;"}}, {}},
    {"a frequency printed rounded", UHF25, "", {{1, "txfreq 462.60625; rxfreq 462.60625;"}}, {ROUNDED}},
    {"a frequency text a double would read low", HIGHBAND, "", {{1, "txfreq 128.135; rxfreq 128.135;"}}, {}},
    {"a low band frequency truncated to 100 MHz", LOWBAND, "", {{1, "txfreq 99.999999; rxfreq 42.0;"}},
     {OUTOFBAND}},
    {"an 800 band frequency truncated below 550 MHz", BAND800, "",
     {{1, "txfreq 851.0125; rxfreq 550.000001; reffreq 4166;"}}, {OUTOFBAND}},
    {"mode 1 truncated out of its band", UHF1, "",
     {{1, "txfreq 250.000001; rxfreq 300.0; reffreq 4166;"}, {2, "txfreq 300.0; rxfreq 300.0;"}},
     {OUTOFBAND, ROUNDED}},
    {"a receive frequency truncated below 0 Hz", LOWBAND, "", {{1, "reffreq 4166;"}},
     {NEGATIVE, ROUNDED}},
    {"a frequency truncated across a VCO split", LOWBAND, "", {{1, "txfreq 49.999999; rxfreq 42.0;"}},
     {SPLITCROSS}},
    {"an 800 band frequency decoded as 550 MHz", BAND800, "", {{1, "txfreq 550.003; rxfreq 851.0125;"}},
     {EDGE550}},
    {"exactly 550 MHz", BAND800, "", {{1, "txfreq 550.0; rxfreq 851.0125;"}}, {}},
    {"a reference frequency without a code", HIGHBAND, "greffreq 2500.0;",
     {{1, "txfreq 146.52; rxfreq 146.52;"}}, {REFINVALID}},
    {"a mode above 128", HIGHBAND, "nmodes 130;",
     {{1, "txfreq 146.52; rxfreq 146.52;"}, {130, "txfreq 146.52; rxfreq 146.52;"}}, {BEYOND128}},
};

TEST_F(Roundtrip, EachDifferenceOnItsOwn)
{
    for (const Fixed &f : fixedcases) {
        Case c;
        c.band = f.band;
        c.globals = stmts(f.globals);
        for (const auto &[number, text] : f.modes)
            c.modes.push_back({number, stmts(text)});
        Outcome o = roundtrip(c);
        EXPECT_EQ(o.kind, "") << f.name << ": " << o.detail << "\n" << render(c);
        EXPECT_EQ(names(o.shown), names(f.shown)) << f.name << "\n" << render(c);
    }
}

} // namespace
