// The mode definition a block starts from, and the bands.

#include "mode.h"

#include <cstring>

// Only the label's first byte is cleared, which makes it an empty string; the bytes after it keep
// what they held.
void initmode(Modestruct *m)
{
    m->defined = 0;
    m->label[0] = 0;
    m->scanlistsize = 0;
    for (int &e : m->npscanlist)
        e = 0;
    m->txdplflag = 0;
    m->txdpl = 0;
    m->txdplinv = 0;
    m->txplflag = 0;
    m->txpl = 0.0;
    m->txmpl = 0;
    m->rxdplflag = 0;
    m->rxdpl = 0;
    m->rxdplinv = 0;
    m->rxplflag = 0;
    m->rxpl = 0.0;
    m->rxmpl = 0;
    m->timeout = 0;
    m->txpower = 1;
    m->refreq = -1;
    m->scantype = 2;
    m->tbscan = 0;
    m->p2scanmode = 32;
    m->npscansource = 1;
    m->squelchtype = 3;
    m->p1scanmode = 32;
    m->txfreq = 0.0;
    m->rxfreq = 0.0;
    m->rxextender = 1;
}

// A frequency equal to a band's lowest belongs to that band. Stopping at ABOVEBANDS keeps b + 1
// from indexing past that entry.
band bandof(unsigned f)
{
    int b = LOWBAND;
    while (b < ABOVEBANDS && f >= bandlowest[b + 1])
        b++;
    return static_cast<band>(b);
}

namespace {
bool continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}
} // namespace

// s[n] is the first byte dropped, so a continuation there means the cut splits a character. With
// room 10 and a three-byte character at bytes 9 to 11, n backs up from 10 to 9.
std::size_t labelkeeps(const char *s)
{
    constexpr std::size_t room = sizeof Modestruct{}.label - 1;
    std::size_t n = strlen(s);
    if (n <= room)
        return n;
    // A character is at most four bytes: back over three continuations.
    n = room;
    for (int back = 0; back < 3 && continuation(s[n]); back++)
        n--;
    // Four continuations in a row are not UTF-8, so the cut stays at room.
    return continuation(s[n]) ? room : n;
}

std::size_t utf8char(const unsigned char *s, unsigned *code)
{
    std::size_t n = s[0] < 0x80 ? 1 : s[0] >= 0xC2 && s[0] <= 0xDF ? 2 : s[0] >= 0xE0 && s[0] <= 0xEF ? 3
                  : s[0] >= 0xF0 && s[0] <= 0xF4 ? 4 : 0;
    if (n == 0)
        return 0;
    // A terminating zero is no continuation, so a character cut short by the string's end gives 0.
    for (std::size_t i = 1; i < n; i++)
        if ((s[i] & 0xC0u) != 0x80u)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((n == 3 && s[0] == 0xE0 && s[1] < 0xA0) || (n == 3 && s[0] == 0xED && s[1] >= 0xA0) ||
        (n == 4 && s[0] == 0xF0 && s[1] < 0x90) || (n == 4 && s[0] == 0xF4 && s[1] >= 0x90))
        return 0;
    if (code != nullptr) {
        // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        constexpr unsigned lead[] = {0, 0x7Fu, 0x1Fu, 0x0Fu, 0x07u};
        unsigned c = s[0] & lead[n];
        for (std::size_t i = 1; i < n; i++)
            c = c << 6 | (s[i] & 0x3Fu);
        *code = c;
    }
    return n;
}

// Malformed bytes are not refused: each one that is no continuation counts as a character.
std::size_t textchars(const char *s, std::size_t n)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < n; i++)
        chars += continuation(s[i]) ? 0u : 1u;
    return chars;
}
