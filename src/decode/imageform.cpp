// What an input looks like, when the reader of the form asked for refused a
// line of it or read it as binary: the exact decoding names the form it
// seems to be in, and the option that reads it.

#include <cstring>

#include "vellorydecode.h"

namespace {

bool hexdigit(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool lineend(unsigned char c)
{
    return c == '\n' || c == '\r';
}

// A record line: its start (already checked by the caller) and hex digits
// to the line end, at least digits of them.
bool digitsline(const unsigned char *p, std::size_t n, std::size_t start, std::size_t digits)
{
    std::size_t i = start;
    while (i < n && hexdigit(p[i]))
        i++;
    return i >= digits && (i == n || lineend(p[i]));
}

// An S-record: "S", the type digit, and hex digits to the line end.
bool srecline(const unsigned char *p, std::size_t n)
{
    return n >= 4 && p[0] == 'S' && p[1] >= '0' && p[1] <= '9' && digitsline(p, n, 2, 4);
}

// An Intel HEX record: ":" and hex digits to the line end, at least those
// of the end record.
bool intelline(const unsigned char *p, std::size_t n)
{
    return n >= 11 && p[0] == ':' && digitsline(p, n, 1, 11);
}

// A hex line: sixteen hex numbers of one or two digits, blanks between.
bool hexline(const unsigned char *p, std::size_t n)
{
    std::size_t i = 0;
    int numbers = 0;
    while (i < n && !lineend(p[i])) {
        while (i < n && (p[i] == ' ' || p[i] == '\t'))
            i++;
        std::size_t start = i;
        while (i < n && hexdigit(p[i]))
            i++;
        if (i == start)
            break;
        if (i - start > 2)
            return false;
        numbers++;
    }
    return numbers == 16;
}

bool textbyte(unsigned char c)
{
    return (c >= ' ' && c < 0x7F) || c == '\t' || lineend(c);
}

} // namespace

imagelook looksof(const unsigned char *p, std::size_t n, bool wholeline)
{
    for (std::size_t i = 0; i < n; i++)
        if (!textbyte(p[i]))
            return LOOKSBINARY;
    // fgets stops at a line's zero byte, which no text holds.
    if (n == 0 && wholeline)
        return LOOKSBINARY;
    std::size_t first = 0;
    while (first < n && !lineend(p[first]))
        first++;
    if (srecline(p, first))
        return LOOKSSREC;
    if (intelline(p, first))
        return LOOKSINTEL;
    if (hexline(p, first))
        return LOOKSHEX;
    return LOOKSNONE;
}

const char *lookname(imagelook look)
{
    switch (look) {
    case LOOKSBINARY:
        return "a binary image, which -b reads";
    case LOOKSHEX:
        return "hex lines, which -h reads";
    case LOOKSSREC:
        return "S-records, which -s reads";
    case LOOKSINTEL:
        return "Intel HEX, which -i reads";
    case LOOKSNONE:
        break;
    }
    return "";
}
