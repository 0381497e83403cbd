// S-records: an S0 header, S1 data records of 16 bytes at 16-bit
// addresses, the S5 count of the data records and the S9 end; read also
// with S2 and S3 data records of 24- and 32-bit addresses.

#include <cstdio>
#include <cstring>

#include "image.h"

namespace {

// The complement of the sum of the count, the address and the data bytes.
unsigned char srecchecksum(unsigned bytecount, unsigned address, const unsigned char *data, int n)
{
    unsigned sum = bytecount + (address >> 8) + (address & 0xFFu);
    for (int i = 0; i < n; i++)
        sum += data[i];
    return static_cast<unsigned char>(~sum);
}

} // namespace

void writesrecord(const Image &image, std::string &out)
{
    out += "S00D000076656C6C6F727967656EAB\n";
    unsigned nrecords = 0;
    for (int at = 0; at + RECORDSIZE <= image.used; at += RECORDSIZE) {
        const unsigned char *record = image.bytes.data() + at;
        auto address = static_cast<unsigned>(at);
        appendf(out, "S113%04X", address);
        for (int i = 0; i < RECORDSIZE; i++)
            appendf(out, "%02X", record[i]);
        appendf(out, "%02X\n", srecchecksum(0x13, address, record, RECORDSIZE));
        nrecords++;
    }
    appendf(out, "S503%04X%02X\n", nrecords, srecchecksum(0x03, nrecords, nullptr, 0));
    out += "S9030000FC\n";
}

// "S", the type digit, and hex digits to the line end.
bool srecline(const unsigned char *p, std::size_t n)
{
    if (n < 4 || p[0] != 'S' || p[1] < '0' || p[1] > '9')
        return false;
    std::size_t i = 2;
    while (i < n && hexvalue(static_cast<char>(p[i])) >= 0)
        i++;
    return i >= 4 && (i == n || p[i] == '\n' || p[i] == '\r');
}

int srecbin(Image &image, const char *inbuf)
{
    if (inbuf[0] != 'S')
        return READBAD;
    std::size_t addrdigits = 0;
    switch (inbuf[1]) {
    case '1':
        addrdigits = 4;
        break;
    case '2':
        addrdigits = 6;
        break;
    case '3':
        addrdigits = 8;
        break;
    default:
        return image.used;
    }
    // Blanks and the line end after the record are no part of it: a line
    // that ends early only lacks the bytes it does not hold, while a
    // character that is no hex digit would be read as a wrong number.
    std::size_t len = std::strlen(inbuf);
    while (len > 0 && std::strchr(" \t\r\n", inbuf[len - 1]) != nullptr)
        len--;
    std::uint64_t length = 0;
    std::uint64_t address = 0;
    Field count = hexfield(inbuf, len, 2, 2, &length);
    Field where = count == Field::read ? hexfield(inbuf, len, 4, addrdigits, &address) : count;
    if (where == Field::nothex)
        return READBAD;
    if (where == Field::lineends)
        return image.used;
    // The count takes in the address and checksum bytes; a count no larger
    // than those leaves no data bytes, and a record of no data covers none.
    std::uint64_t overhead = addrdigits / 2 + 1;
    if (length <= overhead)
        return image.used;
    // Two hex digits of count: at most 255 bytes, which any size_t holds.
    auto payloadlen = static_cast<std::size_t>(length - overhead);
    std::size_t data = 4 + addrdigits;
    // A refused line leaves the image as it was.
    std::uint64_t byte = 0;
    for (std::size_t i = 0; i < payloadlen; i++)
        if (hexfield(inbuf, len, data + 2 * i, 2, &byte) == Field::nothex)
            return READBAD;
    // 64 bits: an S3 address near 2^32 plus its count must not wrap.
    for (std::size_t i = 0; i < payloadlen; i++) {
        if (hexfield(inbuf, len, data + 2 * i, 2, &byte) == Field::read)
            store(image, address + i, static_cast<unsigned>(byte));
        else if (address + i >= imagesize(image))
            // A byte the line does not hold is no blank padding.
            store(image, address + i, 0);
    }
    int end = reach(image, address + payloadlen);
    return end > image.used ? end : image.used;
}

int readsrecord(std::string_view input, Image &image)
{
    return readlines(input, image, srecbin);
}
