// What the tests that make random description files share: a seeded source
// of draws, so that every run makes the same files, a frequency in hertz as
// the language writes it in MHz, and the texts of the standard tones.
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

struct Random {
    std::mt19937_64 gen;
    explicit Random(uint64_t seed) : gen(seed) {}
    // 0 to n - 1; the 64-bit draw keeps the bias of the modulo far below
    // what a test could see.
    long long below(long long n) { return static_cast<long long>(gen() % static_cast<uint64_t>(n)); }
    long long between(long long lo, long long hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, size_t N> const T &pick(const T (&a)[N])
    {
        return a[static_cast<size_t>(below(static_cast<long long>(N)))];
    }
};

// Hertz as MHz with the fewest decimals that keep every hertz, and one at
// least: 146520000 is "146.52", 42000000 "42.0".
inline std::string mhz(long long hz)
{
    char b[32];
    snprintf(b, sizeof b, "%lld.%06lld", hz / 1000000, hz % 1000000);
    std::string s = b;
    while (s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    return s;
}

// The 42 standard tones, as a technician writes them.
inline constexpr const char *standardtones[] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",  "94.8",
    "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5",
    "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2", "192.8", "203.5",
    "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};
