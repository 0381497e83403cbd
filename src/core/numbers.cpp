#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers.h"

namespace {

constexpr double two32 = 4294967296.0;

// The value strtod gives for the text, which is digits, dots and digits:
// strtod stops at a second dot. When the digits read form an integer that a
// double holds exactly and the power of ten is exact too, one correctly
// rounded division gives the same double as strtod; anything longer is left
// to strtod.
double decimalvalue(const char *text, int len)
{
    constexpr double pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    int i = 0;
    std::uint64_t m = 0;
    while (i < len && text[i] != '.')
        m = m * 10 + static_cast<std::uint64_t>(text[i++] - '0');
    int intdigits = i;
    int fracdigits = 0;
    if (i + 1 < len && text[i + 1] != '.') {
        for (i++; i < len; i++, fracdigits++)
            m = m * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (intdigits + fracdigits > 19 || m > (std::uint64_t{1} << 53))
        return strtod(text, nullptr);
    return static_cast<double>(m) / pow10[fracdigits];
}

} // namespace

// The millionths are counted from the digits themselves, because the double
// nearest the text, times 1e6, can fall just short of a whole number: 128.135
// would keep only 128.134999 and program the radio a channel low.
double scandouble(const char *text, int len)
{
    constexpr std::uint64_t wholemax = 999999999;      // keeps the count far below 2^53
    std::uint64_t whole = 0;
    int i = 0;
    for (; i < len && text[i] != '.'; i++) {
        whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (whole > wholemax)
            return std::floor(decimalvalue(text, len) * 1e6) / 1e6;
    }
    // Like strtod, the fraction is the digits right after the first dot.
    std::uint64_t millionths = 0;
    int fracdigits = 0;
    if (i + 1 < len && text[i + 1] != '.')
        for (int j = i + 1; j < len && fracdigits < 6; j++, fracdigits++)
            millionths = millionths * 10 + static_cast<std::uint64_t>(text[j] - '0');
    for (; fracdigits < 6; fracdigits++)
        millionths *= 10;
    return exactvalue(static_cast<std::int64_t>(whole * 1000000 + millionths));
}

double exactvalue(std::int64_t millionths)
{
    auto target = static_cast<double>(millionths);
    double v = target / 1e6;
    for (int step = 0; step < 4 && std::floor(v * 1e6) < target; step++)
        v = std::nextafter(v, HUGE_VAL);
    return v;
}

int integervalue(const char *text, int len)
{
    if (len <= 9) {
        // Nine digits always fit.
        int v = 0;
        for (int i = 0; i < len; i++)
            v = v * 10 + (text[i] - '0');
        return v;
    }
    std::int64_t v = 0;
    for (int i = 0; i < len && v <= INT32_MAX; i++)
        v = v * 10 + (text[i] - '0');
    return v > INT32_MAX ? INT32_MAX : static_cast<int>(v);
}

// The reduction modulo 2^32 is done in floating point because the product
// may lie far outside any integer type.
unsigned tohertz(double mhz)
{
    double hz = std::floor(mhz * 1000000.0);
    if (!std::isfinite(hz))
        return 0;
    hz = std::fmod(hz, two32);
    if (hz < 0.0)
        hz += two32;
    return static_cast<unsigned>(hz);
}

bool fitshertz(double mhz)
{
    double hz = std::floor(mhz * 1000000.0);
    return std::isfinite(hz) && hz < two32;
}

unsigned splittohertz(double mhz)
{
    long double hz = std::trunc(static_cast<long double>(mhz) * 1000000.0L);
    if (!std::isfinite(hz))
        return 0;
    hz = std::fmod(hz, static_cast<long double>(two32));
    if (hz < 0.0L)
        hz += static_cast<long double>(two32);
    return static_cast<unsigned>(hz);
}

void decimaltext(long long millionths, char *buf, std::size_t size)
{
    // The sign once, before the digits of the magnitude.
    unsigned long long a = millionths < 0 ? 0ull - static_cast<unsigned long long>(millionths)
                                          : static_cast<unsigned long long>(millionths);
    std::snprintf(buf, size, "%s%llu.%06llu", millionths < 0 ? "-" : "", a / 1000000, a % 1000000);
    std::size_t len = std::strlen(buf);
    while (len > 2 && buf[len - 1] == '0' && buf[len - 2] != '.')
        buf[--len] = 0;
}
