// The number contract between the scanner and the encoder: the text of a
// DOUBLE keeps its whole millionths, and the encoder's hertz are exactly
// those millionths, whatever the double nearest the text would lose.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "numbers.h"
#include "encoder.h"

namespace {

// The encoder's warnings as standard error shows them.
struct Warnings {
    std::string text;
    Diagnostics sink{[this](const Diagnostic &d) { text += messageline(d); }};
    std::string take() { return std::exchange(text, {}); }
};

std::string mhztext(std::uint64_t hz, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%llu.%06llu", static_cast<unsigned long long>(hz / 1000000),
                  static_cast<unsigned long long>(hz % 1000000));
    std::string s = buf;
    s.resize(s.size() - static_cast<std::size_t>(6 - decimals));
    return s;
}

double scan(const std::string &text)
{
    return scandouble(text.c_str(), static_cast<int>(text.size()));
}

// Every text of whole millionths comes to the encoder as those hertz, and as
// the value exactvalue gives the same count.
TEST(numbers, millionthstohertz)
{
    std::mt19937_64 rnd(20261222);
    for (int i = 0; i < 200000; i++) {
        std::uint64_t hz = rnd() % 999999999999999u;
        if (i % 2 == 0)
            hz %= 4294967296u;
        std::string text = mhztext(hz, 6);
        double v = scan(text);
        ASSERT_EQ(tohertz(v), static_cast<unsigned>(hz % 4294967296u)) << text;
        ASSERT_EQ(v, exactvalue(static_cast<std::int64_t>(hz))) << text;
    }
}

// Digits past the sixth decimal are dropped, never rounded into the next
// hertz; a run of dots ends the whole part; ten or more whole digits keep the
// double's own value cut to millionths.
TEST(numbers, textedges)
{
    struct {
        const char *text;
        unsigned hz;
    } cases[] = {
        {"128.135", 128135000u},         {"32.01", 32010000u},
        {"146.5200009", 146520000u},     {"146.5199999", 146519999u},
        {"0.000001", 1u},                {".5", 500000u},
        {"146..52", 146000000u},         {"5000.0", 705032704u},
        {"99999999999999999999.0", 0u},  {"4294.967296", 0u},
    };
    for (auto &c : cases)
        EXPECT_EQ(tohertz(scan(c.text)), c.hz) << c.text;
    EXPECT_EQ(splittohertz(scan("155.1")), 155099999u);
    EXPECT_EQ(integervalue("2147483647", 10), 2147483647);
    EXPECT_EQ(integervalue("99999999999", 11), 2147483647);
    // Ten digits and more are counted in 64 bits, leading zeros and all.
    EXPECT_EQ(integervalue("0000000023", 10), 23);
    EXPECT_EQ(integervalue("0002147483646", 13), 2147483646);
    EXPECT_EQ(integervalue("2147483648", 10), 2147483647);
}

// Ten whole digits and more keep strtod's value cut to millionths, also
// where the digits as one integer pass 64 bits: 18446744073709551616 is 2^64.
TEST(numbers, longwholeparts)
{
    for (const char *text : {"1844674407370955161.6", "18446744073709551615.1", "1234567890.5", "9999999999.999999",
                             "12345678901234567890123.4"}) {
        double want = std::floor(strtod(text, nullptr) * 1e6) / 1e6;
        EXPECT_EQ(scan(text), want) << text;
    }
}

// At the encoder: a channel on the 5 kHz or 6.25 kHz raster, written with
// as few decimals as it needs, fits its reference frequency, so calcbits
// says nothing; one hertz lost on the way would make it warn.
TEST(numbers, channelsthroughcalcbits)
{
    std::mt19937 rnd(146520u);
    for (int i = 0; i < 4000; i++) {
        unsigned step = i % 2 == 0 ? 5000u : 6250u;
        unsigned lo = i % 4 < 2 ? 30000000u : 136000000u;
        unsigned hz = lo + step * static_cast<unsigned>(rnd() % ((i % 4 < 2 ? 20000000u : 114000000u) / step));
        int decimals = 6;
        while (decimals > 1 && hz % 10 == 0 && mhztext(hz, decimals).back() == '0')
            decimals--;
        std::string text = mhztext(hz, decimals);
        Modestruct m;
        initmode(&m);
        m.defined = 1;
        m.txfreq = scan(text);
        m.rxfreq = m.txfreq;
        m.refreq = static_cast<int>(step);
        unsigned char rec[16];
        Warnings warned;
        calcbits(&m, defaultsettings, rec, &warned.sink);
        ASSERT_EQ(warned.take(), "") << text;
    }
}

// decimaltext writes what the scanner reads back: the decimals a value
// needs, one at least, and a sign before the digits of its magnitude.
TEST(numbers, decimaltextisreadbackbythescanner)
{
    const struct {
        long long millionths;
        const char *text;
    } cases[] = {
        {0, "0.0"},          {1, "0.000001"},       {1000000, "1.0"},
        {146520000, "146.52"}, {88500000, "88.5"}, {-453480000, "-453.48"},
        {-1, "-0.000001"},   {4294967295000000LL, "4294967295.0"},
        {-9223372036854775807LL - 1, "-9223372036854.775808"},
    };
    for (const auto &c : cases) {
        char buf[32];
        decimaltext(c.millionths, buf, sizeof buf);
        EXPECT_STREQ(buf, c.text) << c.millionths;
    }
    // Every value the scanner keeps comes back through the text.
    std::mt19937 rnd(550u);
    for (int i = 0; i < 2000; i++) {
        long long m = static_cast<long long>(rnd() % 4000000000u) * 1000 + static_cast<long long>(rnd() % 1000);
        char buf[32];
        decimaltext(m, buf, sizeof buf);
        ASSERT_EQ(scandouble(buf, static_cast<int>(std::strlen(buf))), exactvalue(m)) << buf;
    }
}

} // namespace
