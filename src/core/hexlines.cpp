// Hex lines: a record a line, sixteen two-digit hex numbers with a blank
// between them.

#include <cstdlib>
#include <cstring>

#include "image.h"

namespace {

bool hexdigit(unsigned char c)
{
    return hexvalue(static_cast<char>(c)) >= 0;
}

} // namespace

void writehex(const Image &image, std::string &out)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    for (int at = 0; at + RECORDSIZE <= image.used; at += RECORDSIZE) {
        for (int i = 0; i < RECORDSIZE; i++) {
            unsigned char b = image.bytes[static_cast<std::size_t>(at + i)];
            if (i != 0)
                out += ' ';
            out += digits[b >> 4];
            out += digits[b & 0xF];
        }
        out += '\n';
    }
}

// Sixteen hex numbers of one or two digits, blanks between.
bool hexline(const unsigned char *p, std::size_t n)
{
    std::size_t i = 0;
    int numbers = 0;
    while (i < n && p[i] != '\n' && p[i] != '\r') {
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

int hexbin(Image &image, const char *inbuf)
{
    unsigned record[RECORDSIZE];
    const char *p = inbuf;
    for (unsigned &e : record) {
        char *end = nullptr;
        unsigned long v = std::strtoul(p, &end, 16);
        // A value above FF is no byte of a record.
        if (end == p || v > 0xFF)
            return READBAD;
        e = static_cast<unsigned>(v);
        p = end;
    }
    if (image.offset >= image.recordlimit) {
        // The line after the last one, as far as the input reaches.
        std::uint64_t at = image.extent > imagesize(image) ? image.extent : imagesize(image);
        for (unsigned e : record)
            store(image, at++, e);
        return image.offset * RECORDSIZE;
    }
    for (int i = 0; i < RECORDSIZE; i++)
        store(image, static_cast<std::uint64_t>(image.offset) * RECORDSIZE + static_cast<unsigned>(i), record[i]);
    image.offset++;
    return image.offset * RECORDSIZE;
}

int readhex(std::string_view input, Image &image)
{
    return readlines(input, image, hexbin);
}
