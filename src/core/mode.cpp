// The mode definition a block starts from, and the bands.

#include "mode.h"

#include <cstring>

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
    return continuation(s[n]) ? room : n;
}

std::size_t textchars(const char *s, std::size_t n)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < n; i++)
        chars += continuation(s[i]) ? 0u : 1u;
    return chars;
}
