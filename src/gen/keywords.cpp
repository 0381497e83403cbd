// The keywords of the description file, and their look-up.

#include <array>
#include <cctype>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "keywords.h"
#include "grammar.hpp"

namespace {

// Looked up ignoring case; the first equal entry gives the token.
constexpr Keyword kwlist[] = {
    {"GREFFREQ", GREFFREQ},
    {"TXVCOSPLIT", TXVCOSPLIT},
    {"RXVCOSPLIT", RXVCOSPLIT},
    {"LBVCO1SPLITTX", LBVCO1SPLITTX},
    {"LBVCO2SPLITTX", LBVCO2SPLITTX},
    {"LBVCO3SPLITTX", LBVCO3SPLITTX},
    {"LBVCO1SPLITRX", LBVCO1SPLITRX},
    {"LBVCO2SPLITRX", LBVCO2SPLITRX},
    {"LBVCO3SPLITRX", LBVCO3SPLITRX},
    {"NMODES", NMODES},
    {"REFFREQ", REFFREQ},
    {"MODE", MODE},
    {"LABEL", LABEL},
    {"NPSCANLIST", NPSCANLIST},
    {"TXDPL", TXDPL},
    {"TXDPLINV", TXDPLINV},
    {"TXPL", TXPL},
    {"TXMPL", TXMPL},
    {"RXDPL", RXDPL},
    {"RXDPLINV", RXDPLINV},
    {"RXPL", RXPL},
    {"RXMPL", RXMPL},
    {"TIMEOUT", TIMEOUT},
    {"TXPOWER", TXPOWER},
    {"SCANTYPE", SCANTYPE},
    {"TBSCAN", TBSCAN},
    {"P2SCANMODE", P2SCANMODE},
    {"NPSCANSOURCE", NPSCANSOURCE},
    {"SQUELCHTYPE", SQUELCHTYPE},
    {"P1SCANMODE", P1SCANMODE},
    {"TXFREQ", TXFREQ},
    {"RXFREQ", RXFREQ},
    {"RXEXTENDER", RXEXTENDER},
    {"HIGH", HIGH},
    {"LOW", LOW},
    {"NONE", NONE},
    {"NONPRI", NONPRI},
    {"SGLPRI", SGLPRI},
    {"DBLPRI", DBLPRI},
    {"YES", YES},
    {"NO", NO},
    {"SELECTABLE", SELECTABLE},
    {"FIXED", FIXED},
    {"STDSTD", STDSTD},
    {"ANDSTD", ANDSTD},
    {"ANDOR", ANDOR},
    {"ERROR", ERROR},
};
constexpr int nkw = sizeof kwlist / sizeof kwlist[0];
static_assert(nkw == 47);

constexpr std::size_t kwlen(const char *s)
{
    std::size_t n = 0;
    while (s[n] != 0)
        n++;
    return n;
}

// A word holds letters and digits only, a spelling upper case letters and
// digits. Such a byte of a word equals such a byte of a spelling, ignoring
// case, exactly when the two differ at most in bit 0x20: a digit with that
// bit flipped is no letter or digit.
constexpr std::uint64_t casebits = 0xDFDFDFDFDFDFDFDF;

// The bytes of a word that one compare looks at: the first n and the last
// n, which overlap and cover all of it, with n = 8, 4 or 2 as its length
// allows. Loaded as the machine loads them, so that the spelling's folded
// copy can be compared with the word's bytes as they stand.
constexpr std::size_t kwpart(std::size_t len)
{
    return len >= 8 ? 8 : len >= 4 ? 4 : 2;
}

constexpr std::uint64_t kwbytes(const char *s, std::size_t n)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; i++) {
        auto b = static_cast<std::uint64_t>(static_cast<unsigned char>(s[i]));
        v |= b << (8 * (std::endian::native == std::endian::little ? i : n - 1 - i));
    }
    return v;
}

template <std::size_t n> std::uint64_t loadbytes(const char *p)
{
    std::conditional_t<n == 8, std::uint64_t, std::conditional_t<n == 4, std::uint32_t, std::uint16_t>> v;
    memcpy(&v, p, n);
    return v;
}

// A spelling as the compare sees it.
struct Kwbytes {
    std::uint64_t head;
    std::uint64_t tail;
};

// kwlist is reached through its spelling length and the first and the
// next to last byte, each folded to its low five bits: hash gives the first
// entry in table order with that key, next the one after it (three at the
// most share a key). A word is compared with those few entries only, and
// as the entries differ from each other, the equal one is the entry that a
// search of the whole table finds.
constexpr std::size_t kwmaxlen = 13;
constexpr std::size_t kwkey(std::size_t len, char first, char penult)
{
    return len << 10 | (static_cast<unsigned char>(first) & 31u) << 5 |
           (static_cast<unsigned char>(penult) & 31u);
}

struct Kwindex {
    std::array<signed char, (kwmaxlen + 1) << 10> hash;
    std::array<signed char, nkw> next;
    std::array<Kwbytes, nkw> bytes;
};

constexpr Kwindex makekwindex()
{
    Kwindex ix{};
    for (auto &e : ix.hash)
        e = -1;
    for (int k = nkw - 1; k >= 0; k--) {
        const char *cmd = kwlist[k].cmd;
        std::size_t len = kwlen(cmd);
        if (len < 2 || len > kwmaxlen)
            throw "keyword length outside the index";
        std::size_t n = kwpart(len);
        ix.bytes[static_cast<std::size_t>(k)] = {kwbytes(cmd, n), kwbytes(cmd + len - n, n)};
        auto &slot = ix.hash[kwkey(len, cmd[0], cmd[len - 2])];
        ix.next[static_cast<std::size_t>(k)] = slot;
        slot = static_cast<signed char>(k);
    }
    return ix;
}
constexpr Kwindex kwindex = makekwindex();

template <std::size_t n> bool kwequal(const char *word, std::size_t len, const Kwbytes &kw)
{
    std::uint64_t head = loadbytes<n>(word) ^ kw.head;
    std::uint64_t tail = loadbytes<n>(word + len - n) ^ kw.tail;
    return ((head | tail) & casebits) == 0;
}

} // namespace

std::span<const Keyword> keywords()
{
    return kwlist;
}

int kwlookup(const char *word, int wordlen)
{
    auto len = static_cast<std::size_t>(wordlen);
    if (len < 2 || len > kwmaxlen)
        return ERROR;
    for (int k = kwindex.hash[kwkey(len, word[0], word[len - 2])]; k >= 0;
         k = kwindex.next[static_cast<std::size_t>(k)]) {
        const Kwbytes &kw = kwindex.bytes[static_cast<std::size_t>(k)];
        bool equal = len >= 8   ? kwequal<8>(word, len, kw)
                     : len >= 4 ? kwequal<4>(word, len, kw)
                                : kwequal<2>(word, len, kw);
        if (equal)
            return kwlist[k].cval;
    }
    return ERROR;
}

const char *kwname(int tok, char *buf, std::size_t size)
{
    buf[0] = 0;
    for (const Keyword &k : keywords())
        if (k.cval == tok) {
            std::size_t i = 0;
            for (; k.cmd[i] != 0 && i + 1 < size; i++)
                buf[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(k.cmd[i])));
            buf[i] = 0;
            break;
        }
    return buf;
}

bool isglobal(int tok)
{
    return tok == GREFFREQ || tok == NMODES || (tok >= TXVCOSPLIT && tok <= LBVCO3SPLITRX);
}
